// When a recurring event runs: cycles of equal length, counted both ways from an anchor.
#pragma once

#include <cstdint>

#include "platform/base/Clock.h"

namespace Ostrel {

struct EventSchedule {
  /// The start of cycle 0.
  DateTime Anchor;
  int64_t PeriodHours = 0;
  /// The last hours of each cycle, in which the event has expired.
  int64_t BreakHours = 0;

  int64_t PeriodSec() const { return PeriodHours * kHourSec; }
  int64_t CycleAt(int64_t timeSec) const {
    const int64_t sinceAnchor = timeSec - ToUnixSeconds(Anchor);
    return sinceAnchor / PeriodSec() - (sinceAnchor % PeriodSec() < 0 ? 1 : 0);
  }
  int64_t ResetOf(int64_t cycle) const { return ToUnixSeconds(Anchor) + (cycle + 1) * PeriodSec(); }
  int64_t ExpiryOf(int64_t cycle) const { return ResetOf(cycle) - BreakHours * kHourSec; }

  bool operator==(const EventSchedule&) const = default;

  static constexpr int64_t kHourSec = 3600;
};

}  // namespace Ostrel
