// One level, as read from its JSON text. docs/board.md describes the format.
#pragma once

#include "board/level/BaseLevelData.h"
#include "board/level/JellyLevelTarget.h"
#include "board/level/JellySpawnerData.h"

namespace Tamsel {

struct LevelData : BaseLevelData {
  /// Reads a level and checks that it can be played. Throws a `DataError` that names the level and the field.
  static LevelData Parse(std::string_view json);

  /// The coins for winning now; -1 when the level pays none.
  int GetLevelCompletionCoinRewardCount() const { return CoinRewardFor(SpawnerData.MovesLeft); }

  JellyLevelTarget LevelTarget;
  JellySpawnerData SpawnerData;
};

}  // namespace Tamsel
