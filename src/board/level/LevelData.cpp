#include "board/level/LevelData.h"

#include <fmt/core.h>

#include "board/level/LevelField.h"
#include "board/level/LevelValidation.h"
#include "platform/base/Json.h"

namespace Tamsel {

LevelData LevelData::Parse(std::string_view json) {
  const Json record = Json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (!record.is_object()) throw DataError("The level text is not a JSON object.");

  const LevelField root(record);
  LevelData level;
  try {
    level.Level = root["level"].Int();
    level.Difficulty = root["difficulty"].Difficulty();
    level.Version = root["version"].Text();
    level.BoardData = BoardData::Read(root["boardData"].Required());
    level.LevelTarget = JellyLevelTarget::Read(root["jellyLevelTarget"].Required());
    level.LevelRewards = LevelReward::ReadAll(root["levelRewards"].Required());
    level.SpawnerData = JellySpawnerData::Read(root["jellySpawnerData"].Required());
    ValidateLevel(level);
  } catch (const DataError& error) {
    throw DataError(fmt::format("Level {0} is invalid: {1}", level.Level, error.what()));
  }
  return level;
}

int LevelData::GetLevelCompletionCoinRewardCount() const {
  const auto coins = LevelRewards.find(LevelReward::kCoins);
  if (coins == LevelRewards.end()) return -1;
  return coins->second.BaseAmount + coins->second.Multiplier * SpawnerData.MovesLeft;
}

}  // namespace Tamsel
