// The scripted pieces of a level, then pieces drawn by its weights for shapes and colours.
#pragma once

#include "board/level/JellySpawnerData.h"
#include "board/rules/spawning/IJellySpawnerAlgorithm.h"
#include "platform/base/RandomSource.h"

namespace Tamsel {

class JellySpawnerAlgorithm : public IJellySpawnerAlgorithm {
 public:
  /// `spawnerData` must be that of a validated level. Both arguments must outlive the spawner.
  JellySpawnerAlgorithm(const JellySpawnerData& spawnerData, RandomSource& random)
      : _spawnerData(spawnerData), _random(random) {}

  std::string GeneratePiece(int index) override;

 private:
  const JellySpawnerData& _spawnerData;
  RandomSource& _random;
};

}  // namespace Tamsel
