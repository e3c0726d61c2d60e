// One level, as read from its JSON text. docs/board.md describes the format.
#pragma once

#include "board/level/BoardData.h"
#include "board/level/JellyLevelTarget.h"
#include "board/level/JellySpawnerData.h"
#include "board/level/LevelDifficulty.h"
#include "board/level/LevelReward.h"

namespace Tamsel {

struct LevelData {
  /// Reads a level and checks that it can be played. Throws a `DataError` that names the level and the field.
  static LevelData Parse(std::string_view json);

  /// The coins for winning now; -1 when the level pays none.
  int GetLevelCompletionCoinRewardCount() const;

  int Level = 0;
  LevelDifficulty Difficulty = LevelDifficulty::Normal;
  /// Empty when the file gives none.
  std::string Version;
  Tamsel::BoardData BoardData;
  JellyLevelTarget LevelTarget;
  std::map<std::string, LevelReward> LevelRewards;
  JellySpawnerData SpawnerData;
};

}  // namespace Tamsel
