// The spawner of every level: after the scripted pieces, two in three are designed to fit the board.
#pragma once

#include "board/rules/spawning/JellySpawnerAlgorithm.h"
#include "board/rules/state/BoardState.h"
#include "platform/base/Log.h"

namespace Tamsel {

class JellySmartSpawnerAlgorithm : public IJellySpawnerAlgorithm {
 public:
  /// Reads the board and the moves left anew for every piece. All arguments must outlive the spawner.
  JellySmartSpawnerAlgorithm(IAppLogger& logger, const BoardState& board, const JellySpawnerData& spawnerData,
                             RandomSource& random)
      : _logger(logger),
        _board(board),
        _spawnerData(spawnerData),
        _random(random),
        _poolSpawner(spawnerData, random) {}

  std::string GeneratePiece(int index) override;

 private:
  struct Design;

  std::string SmartGeneratePiece();
  Design GenerateBoardItemDefinitionBasedOnBoard(Vec2Int cell);
  void ChooseColor(Design& design, BoardQuadrant quadrant);
  int CalculateBoardCellPositionScore(const Design& design, Vec2Int cell) const;
  JellyColors FillRemainingJellyPositionsByExpansion(Design design);
  JellyBlockTypes GetRandomJellyBlockType(const Design& design);

  IAppLogger& _logger;
  const BoardState& _board;
  const JellySpawnerData& _spawnerData;
  RandomSource& _random;
  JellySpawnerAlgorithm _poolSpawner;
};

}  // namespace Tamsel
