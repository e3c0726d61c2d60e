// A whole level played at once, by the same rules and spawner as the game, for bots and level tuning.
#pragma once

#include "board/level/LevelData.h"
#include "board/rules/moves/BoardRules.h"

namespace Tamsel {

/// A value: a copy goes on by itself, with the same pieces to come. To only rate a drop, it is cheaper to
/// copy `Board()` and call `BoardRules::Drop`.
class LevelSimulation {
 public:
  enum class Status { Playing, Won, OutOfMoves, OutOfBoard };

  LevelSimulation(const LevelData& level, uint64_t seed, bool allowOutOfBoardPlacing);

  Status CurrentStatus() const { return _status; }
  const BoardState& Board() const { return _board; }
  const JellyLevelTarget& Goals() const { return _goals; }
  int MovesLeft() const { return _spawnerData.MovesLeft; }
  /// The piece in hand; there is one whenever the level is being played.
  const CellState& Piece() const { return _piece; }

  bool CanDrop(int column) const;

  /// A refused drop has no effect and costs no move.
  MoveReport Drop(int column);
  MoveReport UseBooster(Booster booster, Vec2Int cell);
  MoveReport Shuffle();

  /// What the two offers buy.
  MoveReport UseBroom();
  void AddMoves(int moves);

 private:
  MoveReport Finish(MoveReport report);

  BoardState _board;
  JellyLevelTarget _goals;
  JellySpawnerData _spawnerData;
  RandomSource _random;
  bool _allowOutOfBoardPlacing;
  CellState _piece;
  int _spawnIndex = 0;
  Status _status = Status::Playing;
};

}  // namespace Tamsel
