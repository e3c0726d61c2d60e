// A supply of plain pieces that cycles through classes of difficulty, whatever the level and the board.
#pragma once

#include "classic/rules/GamePieceDifficulties.h"
#include "classic/rules/ISpawnerAlgorithm.h"
#include "platform/base/RandomSource.h"

namespace Tamsel::Classic {

class GamePieceSpawningAlgorithm : public ISpawnerAlgorithm {
 public:
  /// The generator must outlive it.
  GamePieceSpawningAlgorithm(const GamePieceShapes& shapes, const GamePieceDifficulties& difficulties,
                             RandomSource& random);

  GeneratedPiece GeneratePiece(int index) override;

 private:
  std::vector<std::vector<GamePieceShapeData>> _catagorizedGamePieces;
  size_t _piecesPerClass;
  size_t _currentCycleCounter = 0;
  RandomSource& _random;
};

}  // namespace Tamsel::Classic
