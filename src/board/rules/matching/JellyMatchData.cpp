#include "board/rules/matching/JellyMatchData.h"

namespace Tamsel {

JellyPositions CellMatch::Positions() const {
  JellyPositions positions;
  for (const auto& entry : Entries) positions.Add(entry.Position);
  return positions;
}

void JellyMatchData::AppendMatch(std::span<const BoardQuadrant> group) {
  Vec2Int sum(0);
  for (const auto& quadrant : group) sum += quadrant.Cell;

  for (const auto& [cell, position] : group) {
    // Searched from the back, where the cell of the quadrant before this one is.
    const auto known =
        std::ranges::find(DistinctMatches.rbegin(), DistinctMatches.rend(), cell, &CellMatch::Cell);
    CellMatch& match =
        known != DistinctMatches.rend() ? *known : DistinctMatches.emplace_back(CellMatch{.Cell = cell});
    match.Entries.Add({position, Vec2(sum) / static_cast<float>(group.size()) - Vec2(cell)});
  }
}

}  // namespace Tamsel
