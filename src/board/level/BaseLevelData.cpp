/*
 * Reads the part of a level's JSON that both board modes share, and works out the coin reward for
 * a win.
 */
#include "board/level/BaseLevelData.h"

#include <fmt/core.h>

#include "board/level/LevelField.h"
#include "platform/base/Json.h"

namespace Tamsel {

void BaseLevelData::Read(std::string_view json, const std::function<void(const LevelField& root)>& readRest) {
  // With exceptions off, malformed text gives a discarded value, which is no object either, so one
  // check covers both cases.
  const Json record = Json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (!record.is_object()) throw DataError("The level text is not a JSON object.");

  const LevelField root(record);
  try {
    // Read first so that errors in later fields, those of readRest included, carry the right
    // number.
    Level = root["level"].Int();
    Difficulty = root["difficulty"].Difficulty();
    Version = root["version"].Text();
    BoardData = BoardData::Read(root["boardData"].Required());
    LevelRewards = LevelReward::ReadAll(root["levelRewards"].Required());
    readRest(root);
  } catch (const DataError& error) {
    throw DataError(fmt::format("Level {0} is invalid: {1}", Level, error.what()));
  }
}

int BaseLevelData::CoinRewardFor(int movesLeft) const {
  const auto coins = LevelRewards.find(LevelReward::kCoins);
  if (coins == LevelRewards.end()) return -1;
  // A base of 50 and a multiplier of 5 with 3 moves left pay 65.
  return coins->second.BaseAmount + coins->second.Multiplier * movesLeft;
}

}  // namespace Tamsel
