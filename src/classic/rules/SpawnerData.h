// The pieces and the moves of a classic level.
#pragma once

#include <string>
#include <vector>

#include "board/level/Weighted.h"

namespace Tamsel {
class LevelField;
}

namespace Tamsel::Classic {

struct SpawnerPiece {
  std::string GamePieceShapeId;
  /// One cell text for each block of the shape, with the block's token in the second slot.
  std::vector<std::string> Content;
};

struct SpawnerData {
  /// Also sets `MovesLeft` to the limit.
  static SpawnerData Read(const LevelField& field);

  /// The first pieces of the level.
  std::vector<SpawnerPiece> SpawnerSequence;
  /// Shape ids in the order of the file, on which the draws depend.
  std::vector<Weighted<std::string>> SpawnerPiecesProbabilities;
  /// The chance in percent that a block of a drawn piece is a star.
  float StarProbability = 0;
  int MoveLimit = 0;
  int MovesLeft = 0;
};

}  // namespace Tamsel::Classic
