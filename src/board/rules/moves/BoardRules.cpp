/*
 * Carries out a move on the board and records it as steps in a MoveReport. Each move makes its own
 * change first and then calls Settle, which lets a collector work through what follows. The
 * collectors borrow the board and the report, so both are changed in place. Drop does not ask
 * CanDrop itself; LevelSimulation does so before it calls.
 */
#include "board/rules/moves/BoardRules.h"

#include "board/rules/moves/JellyBoardItemsCollector.h"

namespace Tamsel {

namespace {
void Settle(BoardState& board, MoveReport& report) {
  // Taken before the collector adds anything, so it divides the steps of the move itself from
  // those that follow.
  report.SettlingStart = report.Steps.size();
  JellyBoardItemsCollector collector(board, report);
  if (collector.PerformPreGameBoosterCollection()) collector.RePositionBoardItems();
  collector.PerformBoardItemsCollection();
}

/// Gives what is left of the piece.
CellState MergeIntoFullColumn(BoardState& board, const BoardItemContainerState& piece, int column,
                              MoveReport& report) {
  report.Steps.emplace_back(PlaceStep{board.SurfaceCell(column)});
  JellyBoardItemsCollector collector(board, report);
  // Comes back empty when nothing of the piece is left to place.
  const CellState rest = collector.PreformOutOfBoardItemCollection(piece, column);
  collector.PerformBoardItemsCollection();
  return rest;
}
}  // namespace

bool BoardRules::CanDrop(const BoardState& board, const BoardItemContainerState& piece, int column,
                         bool allowOutOfBoardPlacing) {
  const CellState& top = board[board.TopCell(column)];
  // A free top cell is always enough; a full column needs both the permission and a top that can
  // merge with the piece.
  return !top || (allowOutOfBoardPlacing &&
                  JellyBoardItemsCollector::CheckOutOfBoardContainersMergeability(piece, *top));
}

bool BoardRules::CanDropAnywhere(const BoardState& board, const BoardItemContainerState& piece,
                                 bool allowOutOfBoardPlacing) {
  for (int column = 0; column < board.Width(); ++column) {
    if (CanDrop(board, piece, column, allowOutOfBoardPlacing)) return true;
  }
  return false;
}

MoveReport BoardRules::Drop(BoardState& board, const BoardItemContainerState& piece, int column) {
  MoveReport report;
  const CellState falling =
      board.IsColumnFull(column) ? MergeIntoFullColumn(board, piece, column, report) : piece;
  if (falling) {
    // Asked again, because the merge may have made room. If it has not, the rest of the piece has
    // no cell, and the move ends without settling.
    report.Overflowed = board.IsColumnFull(column);
    if (report.Overflowed) return report;
    const Vec2Int cell = board.SurfaceCell(column);
    board.Add(cell, *falling);
    report.Steps.emplace_back(PlaceStep{cell});
  }
  Settle(board, report);
  return report;
}

MoveReport BoardRules::UseBooster(BoardState& board, Booster booster, Vec2Int cell) {
  MoveReport report;
  JellyBoardItemsCollector collector(board, report);
  collector.PerformBoosterCollection(booster, cell);
  // A booster that did nothing leaves without settling, and the caller can tell from the report.
  if (!report.HadEffect()) return report;
  collector.RePositionBoardItems();
  Settle(board, report);
  return report;
}

MoveReport BoardRules::UseBroom(BoardState& board) {
  MoveReport report;
  // The broom's area is the top rows whatever the cell, so the cell can lie off the board. Nothing
  // lies above those rows that could fall into the gap.
  JellyBoardItemsCollector(board, report).PerformBoosterCollection(Booster::Broom, {-1, -1});
  Settle(board, report);
  return report;
}

MoveReport BoardRules::Shuffle(BoardState& board, RandomSource& random) {
  std::vector<Vec2Int> cycle;
  for (const Vec2Int at : board.Coordinates()) {
    if (board.FreeJellyAt(at)) cycle.push_back(at);
  }
  // With fewer than two free jellies there is nothing to swap, so no step is recorded.
  if (cycle.size() < 2) return {};
  random.Shuffle(cycle);

  // The copy is needed because each target is also a later source; reading from `board` would
  // spread the first jelly over all cells.
  const BoardState before = board;
  ShuffleStep step;
  for (size_t i = 0; i < cycle.size(); ++i) {
    // One closed ring: with cells A, B, C the jelly of A goes to B, B to C and C to A. Thus no
    // jelly keeps its cell, and the same cells stay filled.
    const ContainerMove move{cycle[i], cycle[(i + 1) % cycle.size()]};
    board[move.To] = before[move.From];
    step.Moves.push_back(move);
  }
  MoveReport report;
  report.Steps.emplace_back(std::move(step));
  Settle(board, report);
  return report;
}

}  // namespace Tamsel
