// The moves of the game. Each changes the board at once to where it has settled, and reports how it got
// there.
#pragma once

#include "board/rules/moves/MoveReport.h"
#include "board/rules/state/BoardState.h"
#include "platform/base/RandomSource.h"

namespace Tamsel {

struct BoardRules {
  /// Whether the column has room, or the piece may and can merge into its top cell.
  static bool CanDrop(const BoardState& board, const BoardItemContainerState& piece, int column,
                      bool allowOutOfBoardPlacing);
  static bool CanDropAnywhere(const BoardState& board, const BoardItemContainerState& piece,
                              bool allowOutOfBoardPlacing);

  /// Drops the piece into a column for which `CanDrop` holds.
  static MoveReport Drop(BoardState& board, const BoardItemContainerState& piece, int column);

  /// Uses the hammer, the glove or the drill on a cell, or fires the fireworks that lies in it.
  static MoveReport UseBooster(BoardState& board, Booster booster, Vec2Int cell);

  /// Clears the top two rows.
  static MoveReport UseBroom(BoardState& board);

  /// Moves every cell of free jelly to another such cell, along one random cycle.
  static MoveReport Shuffle(BoardState& board, RandomSource& random);
};

}  // namespace Tamsel
