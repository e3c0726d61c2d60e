// An energy, such as the lives, as it stood at `CurrentTimeSec`. Times are Unix seconds.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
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

  /// When the "infinite" modifier ends; none without one.
  std::optional<int64_t> InfiniteEndTimeSec() const {
    for (const auto& modifier : Modifiers) {
      if (modifier.Operator == kInfiniteOperator) return modifier.EndTimeSec;
    }
    return std::nullopt;
  }

  // The waits as they stand at `nowSec`. A clock that was set back since the record was read makes none of
  // them longer than it was then: the backend follows the clock back as well.

  /// 0 once the infinite time has run out, or without any.
  int64_t InfiniteSecondsLeft(int64_t nowSec) const { return SecondsLeft(InfiniteEndTimeSec(), nowSec); }
  /// 0 while the energy is full, or once the next unit is due.
  int64_t SecondsToNextRefill(int64_t nowSec) const {
    return Current < Max ? SecondsLeft(NextRefillTimeSec, nowSec) : 0;
  }

 private:
  int64_t SecondsLeft(std::optional<int64_t> endSec, int64_t nowSec) const {
    if (!endSec) return 0;
    return std::max<int64_t>(0, *endSec - std::max(nowSec, CurrentTimeSec));
  }
};

}  // namespace Ostrel
