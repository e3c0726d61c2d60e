/*
 * Answers which quadrants and cells touch, using the corner direction of a quadrant to find its
 * two outer sides. The match search follows these links from quadrant to quadrant, and
 * GetOptimalJellyTypesForCoordinate keeps just the links that leave the cell.
 */
#include "board/rules/matching/JellyGameboardUtility.h"

namespace Tamsel {

FixedList<BoardQuadrant, 4> JellyGameboardUtility::GetAdjacentJellyBlockCoords(const BoardState& board,
                                                                               BoardQuadrant quadrant) {
  const auto [cell, position] = quadrant;
  const JellyPosition horizontal = GetHorizontalNeighbour(position);
  const JellyPosition vertical = GetVerticalNeighbour(position);
  const Vec2Int corner = CornerOf(position);
  // The top right quadrant of (2, 3) faces the top left one of (3, 3) and the bottom right one of
  // (2, 4): crossing a side mirrors the position along that axis.
  const Vec2Int beside(cell.x + corner.x, cell.y);
  const Vec2Int aboveOrBelow(cell.x, cell.y + corner.y);

  FixedList<BoardQuadrant, 4> adjacent;
  // Only the board's edge is tested here, not the content, so an empty cell still gives its own
  // two quadrants.
  if (board.Contains(cell)) {
    adjacent.Add({cell, horizontal});
    adjacent.Add({cell, vertical});
  }
  if (board.FreeJellyAt(beside)) adjacent.Add({beside, horizontal});
  if (board.FreeJellyAt(aboveOrBelow)) adjacent.Add({aboveOrBelow, vertical});
  return adjacent;
}

FixedList<Vec2Int, 4> JellyGameboardUtility::GetAdjacentCells(const BoardState& board, Vec2Int cell,
                                                              const JellyPositions& positions) {
  FixedList<Vec2Int, 4> cells;
  for (const auto position : positions) {
    const Vec2Int corner = CornerOf(position);
    for (const Vec2Int touched : {Vec2Int(cell.x, cell.y + corner.y), Vec2Int(cell.x + corner.x, cell.y)}) {
      // Two quadrants can share a side: both top ones touch the cell above. Skipping repeats keeps
      // the list within its 4 places.
      if (board.Contains(touched) && !cells.Contains(touched)) cells.Add(touched);
    }
  }
  return cells;
}

FixedList<JellyGameboardUtility::TouchedColor, 2> JellyGameboardUtility::GetOptimalJellyTypesForCoordinate(
    const BoardState& board, BoardQuadrant quadrant) {
  FixedList<TouchedColor, 2> colors;
  for (const auto& [cell, position] : GetAdjacentJellyBlockCoords(board, quadrant)) {
    // Leaves out the quadrant's own cell, so this also works for an empty cell where a piece would
    // land. One colour can appear twice, with different offsets.
    if (cell != quadrant.Cell) colors.Add({board.FreeJellyAt(cell)->ColorAt(position), cell - quadrant.Cell});
  }
  return colors;
}

}  // namespace Tamsel
