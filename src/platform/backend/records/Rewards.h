// What a store item, a chest or an event stage offers, and what was granted in the end.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/backend/records/IdMap.h"

namespace Ostrel {

/// The `Operator` of the energy modifier under which spending is free.
inline constexpr const char* kInfiniteOperator = "infinite";

/// A count or a duration, drawn from `Min` to `Max`. In JSON: a number, or [min, max].
struct RewardRange {
  int64_t Min = 0;
  int64_t Max = 0;
};

struct RewardEnergyModifier {
  /// The energy's id.
  std::string Id;
  std::string Operator = kInfiniteOperator;
  RewardRange DurationSec;
};

struct RewardContents {
  IdMap<RewardRange> Currencies;
  IdMap<RewardRange> Items;
  IdMap<RewardRange> Energies;
  std::vector<RewardEnergyModifier> EnergyModifiers;

  bool IsEmpty() const {
    return Currencies.empty() && Items.empty() && Energies.empty() && EnergyModifiers.empty();
  }
};

/// In JSON it is written as its guaranteed contents.
struct RewardDefinition {
  RewardContents Guaranteed;
};

struct GrantedEnergyModifier {
  std::string Id;
  std::string Operator;
  int64_t DurationSec = 0;
};

struct GrantedReward {
  IdMap<int64_t> Currencies;
  IdMap<int64_t> Items;
  IdMap<int64_t> Energies;
  std::vector<GrantedEnergyModifier> EnergyModifiers;
  int64_t GrantTimeSec = 0;

  /// For logs and analytics.
  std::string ToString() const;
};

/// The contents of the opened copies of one item, a reward for each copy.
struct GrantedRewardList {
  std::vector<GrantedReward> Rewards;
};

}  // namespace Ostrel
