/*
 * Reads a rewards object into a map by id; an absent amount becomes 0, and an absent object gives
 * an empty map.
 */
#include "board/level/LevelReward.h"

#include <fmt/core.h>

#include "board/level/LevelField.h"

namespace Tamsel {

std::map<std::string, LevelReward> LevelReward::ReadAll(const LevelField& field) {
  std::map<std::string, LevelReward> rewards;
  for (const auto& [id, reward] : field.Members()) {
    rewards[id] = {reward["baseAmount"].Int(), reward["movesMultiplier"].Int()};
  }
  return rewards;
}

std::string LevelReward::ToString() const { return fmt::format("{0} : {1}", BaseAmount, Multiplier); }

}  // namespace Tamsel
