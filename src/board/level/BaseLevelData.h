// What the levels of both board modes have in common.
#pragma once

#include <functional>

#include "board/level/BoardData.h"
#include "board/level/LevelDifficulty.h"
#include "board/level/LevelReward.h"

namespace Tamsel {

struct BaseLevelData {
  /// The coins for winning with that many moves left; -1 when the level pays none.
  int CoinRewardFor(int movesLeft) const;

  int Level = 0;
  LevelDifficulty Difficulty = LevelDifficulty::Normal;
  /// Empty when the file gives none.
  std::string Version;
  Tamsel::BoardData BoardData;
  std::map<std::string, LevelReward> LevelRewards;

 protected:
  /// Reads these members, then lets the mode read its own. Adds the level's number to any `DataError`.
  void Read(std::string_view json, const std::function<void(const LevelField& root)>& readRest);
};

}  // namespace Tamsel
