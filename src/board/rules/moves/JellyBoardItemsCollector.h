// The parts that every move is made of: cascades, booster areas and gravity.
#pragma once

#include "board/rules/moves/MoveReport.h"
#include "board/rules/state/BoardState.h"

namespace Tamsel {

/// Changes `board` and writes what it did into `report`.
class JellyBoardItemsCollector {
 public:
  JellyBoardItemsCollector(BoardState& board, MoveReport& report) : _board(board), _report(report) {}

  /// Whether the piece, or the jelly under it, would merge away through matches between those two alone.
  static bool CheckOutOfBoardContainersMergeability(const BoardItemContainerState& top,
                                                    const BoardItemContainerState& bottom);

  /// Collects the matches between a piece that rests on a full column and the column's top cell. Gives what
  /// is left of the piece.
  CellState PreformOutOfBoardItemCollection(const BoardItemContainerState& piece, int column);

  /// Collects the matches and lets the board fall, until nothing matches.
  void PerformBoardItemsCollection();

  /// Fires the first bomb or colour picker on the board, by columns; false when there is none.
  bool PerformPreGameBoosterCollection();

  /// Collects the booster's area, and those of the fireworks that it sets off.
  void PerformBoosterCollection(Booster booster, Vec2Int cell);

  /// Lets everything fall that is not fixed and does not rest on something fixed.
  void RePositionBoardItems();

 private:
  BoardState& _board;
  MoveReport& _report;
};

}  // namespace Tamsel
