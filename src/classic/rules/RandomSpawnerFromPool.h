// The pieces of a level: its scripted ones first, then draws from its weighted pool that fit the board.
#pragma once

#include "classic/rules/ISpawnerAlgorithm.h"
#include "platform/base/Log.h"
#include "platform/base/RandomSource.h"

namespace Tamsel::Classic {

/// A drawn piece fails to fit only when the board has no free cell.
class RandomSpawnerFromPool : public ISpawnerAlgorithm {
 public:
  /// The logger, the shapes and the generator must outlive it.
  RandomSpawnerFromPool(IAppLogger& logger, const GamePieceShapes& shapes, FitTest fits, SpawnerData data,
                        RandomSource& random)
      : _logger(logger),
        _gamePieceData(shapes),
        _fits(std::move(fits)),
        _spawnerData(std::move(data)),
        _random(random) {}

  GeneratedPiece GeneratePiece(int index) override;

 private:
  const GamePieceShapeData& DrawShape();
  const GamePieceShapeData& FindFittingShape();
  GeneratedPiece Fill(const GamePieceShapeData& shape);

  IAppLogger& _logger;
  const GamePieceShapes& _gamePieceData;
  FitTest _fits;
  SpawnerData _spawnerData;
  RandomSource& _random;
};

}  // namespace Tamsel::Classic
