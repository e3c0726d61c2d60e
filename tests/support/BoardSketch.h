// Boards and levels written as small pictures, for tests of the jelly board.
//
// A sketch lists rows from the top, with "/" between rows and spaces between cells. A cell is "." when empty;
// "bomb", "picker" or "fireworks"; or jelly and an obstacle, either of which may be left out. Jelly is four
// letters for the bottom left, bottom right, top left and top right, or one for a whole block: R, G, B, Y, P,
// O, L, V (purple) or X (robot). So "RRGG_Cage-2" is a red half under a green one, in a cage.
#pragma once

#include <string>

#include "board/level/LevelData.h"
#include "board/rules/moves/MoveReport.h"
#include "board/rules/state/BoardState.h"

namespace Tamsel {

struct BoardSketch {
  static std::string CellText(std::string_view cell);
  static BoardItemContainerState Piece(std::string_view cell);
  static Grid<std::string> CellTexts(std::string_view sketch);
  /// Its polaroids share a count of 3.
  static BoardState Board(std::string_view sketch);

  static std::string Of(const BoardState& board);
  /// As in "Jelly=2 Cage=1".
  static std::string Of(const GoalCounts& counts);

  /// A level on that board, with five colours, every shape, and goals of every kind that are out of reach.
  static LevelData Level(Grid<std::string> cellTexts);
  /// A board with some of everything on it and no gap under anything.
  static Grid<std::string> RandomCellTexts(uint64_t seed, int width, int height, int filledRows);
};

}  // namespace Tamsel
