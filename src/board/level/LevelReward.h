// What a won level pays.
#pragma once

#include <map>
#include <string>

#include "platform/base/Namespaces.h"

namespace Tamsel {

class LevelField;

struct LevelReward {
  static constexpr char kCoins[] = "coins";
  static constexpr char kBlocksMultiplier[] = "BlocksMultiplier";

  /// Reads an object of rewards by id.
  static std::map<std::string, LevelReward> ReadAll(const LevelField& field);

  std::string ToString() const;

  int BaseAmount = 0;
  /// Paid for each move that is left.
  int Multiplier = 0;
};

}  // namespace Tamsel
