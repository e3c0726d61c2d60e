// An energy, such as the lives, as it stood at `CurrentTimeSec`. Times are Unix seconds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/backend/records/Rewards.h"

namespace Ostrel {

struct EnergyModifierRecord {
  std::string Operator;
  int64_t EndTimeSec = 0;
};

struct EnergyRecord {
  std::string Id;
  int Current = 0;
  int Max = 0;
  /// Both are 0 while the energy is full.
  int64_t NextRefillTimeSec = 0;
  int64_t MaxRefillTimeSec = 0;
  int64_t CurrentTimeSec = 0;
  std::vector<EnergyModifierRecord> Modifiers;
  /// Whether spending it earns a reward. Lives do not.
  bool HasReward = false;

  /// When the "infinite" modifier ends; 0 without one.
  int64_t InfiniteEndTimeSec() const {
    for (const auto& modifier : Modifiers) {
      if (modifier.Operator == kInfiniteOperator) return modifier.EndTimeSec;
    }
    return 0;
  }
};

}  // namespace Ostrel
