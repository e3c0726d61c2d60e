/*
 * Plays a level as a state machine around Finish. Each action changes the board or the moves and
 * hands its report to Finish, which counts the goals, picks the status and refills the hand. The
 * constructor goes through it too, so the first piece is there from the start and a level whose
 * goals are all 0 begins as won.
 */
#include "board/rules/LevelSimulation.h"

#include <utility>

#include "board/rules/spawning/JellySmartSpawnerAlgorithm.h"
#include "board/rules/state/CellText.h"

namespace Tamsel {

LevelSimulation::LevelSimulation(const LevelData& level, uint64_t seed, bool allowOutOfBoardPlacing)
    : _board(level.BoardData.Board, level.LevelTarget),
      _goals(level.LevelTarget),
      _spawnerData(level.SpawnerData),
      _random(seed),
      _allowOutOfBoardPlacing(allowOutOfBoardPlacing) {
  Finish({});
}

bool LevelSimulation::CanDrop(int column) const {
  // The status comes first, because the hand may be empty once play has stopped.
  return _status == Status::Playing && BoardRules::CanDrop(_board, *_piece, column, _allowOutOfBoardPlacing);
}

MoveReport LevelSimulation::Drop(int column) {
  if (!CanDrop(column)) return {};
  --_spawnerData.MovesLeft;
  // Empties the hand, which is what makes Finish draw the next piece.
  return Finish(BoardRules::Drop(_board, *std::exchange(_piece, std::nullopt), column));
}

// Costs no move and keeps the piece in hand.
MoveReport LevelSimulation::UseBooster(Booster booster, Vec2Int cell) {
  return Finish(BoardRules::UseBooster(_board, booster, cell));
}

MoveReport LevelSimulation::Shuffle() { return Finish(BoardRules::Shuffle(_board, _random)); }

MoveReport LevelSimulation::UseBroom() { return Finish(BoardRules::UseBroom(_board)); }

void LevelSimulation::AddMoves(int moves) {
  _spawnerData.MovesLeft += moves;
  Finish({});
}

MoveReport LevelSimulation::Finish(MoveReport report) {
  report.Collected.ForEach([&](JellyTargetTypes type, int count) { _goals.Collect(type, count); });
  // The order decides ties: a last move that meets the goals wins, though no moves are left.
  if (_goals.AreAllCompleted()) {
    _status = Status::Won;
  } else if (report.Overflowed) {
    _status = Status::OutOfBoard;
  } else if (MovesLeft() <= 0) {
    _status = Status::OutOfMoves;
  } else {
    JellySmartSpawnerAlgorithm spawner(NullLog(), _board, _spawnerData, _random);
    // `_spawnIndex` advances only when a piece is drawn, so a booster skips no entry.
    if (!_piece) _piece = ParseCellText(spawner.GeneratePiece(_spawnIndex++));
    // Checked again for a kept piece too, as a booster may have opened a column; this is how play
    // resumes after the broom.
    const bool hasRoom = BoardRules::CanDropAnywhere(_board, *_piece, _allowOutOfBoardPlacing);
    _status = hasRoom ? Status::Playing : Status::OutOfBoard;
  }
  return report;
}

}  // namespace Tamsel
