// The quadrants to collect, by cell.
#pragma once

#include <span>
#include <vector>

#include "board/rules/state/JellyPosition.h"

namespace Tamsel {

struct JellyBlockCollectionData {
  JellyPosition Position = JellyPosition::BottomLeft;
  /// From the quadrant's cell to the middle of its match, in cells.
  Vec2 MatchDirection{0};
};

struct CellMatch {
  JellyPositions Positions() const;

  Vec2Int Cell;
  FixedList<JellyBlockCollectionData, 4> Entries;
};

struct JellyMatchData {
  /// Adds a group of quadrants that fly toward their common middle.
  void AppendMatch(std::span<const BoardQuadrant> group);

  bool IsEmpty() const { return DistinctMatches.empty(); }

  /// In the order in which the cells were first added.
  std::vector<CellMatch> DistinctMatches;
};

}  // namespace Tamsel
