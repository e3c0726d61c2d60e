// What touches what on the board.
#pragma once

#include "board/rules/state/BoardState.h"

namespace Tamsel {

struct JellyGameboardUtility {
  /// The two quadrants beside `quadrant` in its own cell, then those it faces in cells of free jelly.
  static FixedList<BoardQuadrant, 4> GetAdjacentJellyBlockCoords(const BoardState& board,
                                                                 BoardQuadrant quadrant);

  /// The cells that the outer sides of those quadrants touch, each once.
  static FixedList<Vec2Int, 4> GetAdjacentCells(const BoardState& board, Vec2Int cell,
                                                const JellyPositions& positions);

  struct TouchedColor {
    JellyBlockTypes Color;
    /// From the quadrant's cell to the cell that has the colour.
    Vec2Int Offset;
  };
  /// The colours that a piece would touch with that quadrant.
  static FixedList<TouchedColor, 2> GetOptimalJellyTypesForCoordinate(const BoardState& board,
                                                                      BoardQuadrant quadrant);
};

}  // namespace Tamsel
