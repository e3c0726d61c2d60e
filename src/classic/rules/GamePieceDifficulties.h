// The classes of pieces that the generator by difficulty cycles through.
#pragma once

#include <vector>

#include "platform/base/Namespaces.h"

namespace Tamsel {
class LevelField;
}

namespace Tamsel::Classic {

enum class Difficulty { Easy, Medium, Hard };

struct DifficultyStruct {
  Classic::Difficulty Difficulty;
  /// The class holds the shapes with one of these numbers of blocks.
  std::vector<int> BlockCounts;
};

struct GamePieceDifficulties {
  /// Reads the data asset. Throws `DataError` when it is missing or wrong.
  static GamePieceDifficulties Load();
  /// Throws `DataError` unless each class is named once.
  static GamePieceDifficulties Read(const LevelField& root);

  /// In the order of the cycle.
  std::vector<DifficultyStruct> Difficulties;
  /// How many pieces each class supplies before the next takes over.
  int PieceDifficultyIncrumentCycle = 1;
};

}  // namespace Tamsel::Classic
