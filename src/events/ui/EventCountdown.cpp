/*
 * Turns the seconds left into text in two units, from days and hours down to minutes and seconds.
 */
#include "events/ui/EventCountdown.h"

#include <fmt/format.h>

#include <cmath>

namespace Tamsel {

std::string FormatTimeLeft(double seconds) {
  constexpr int64_t kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;
  // Rounding to milliseconds first absorbs floating-point error: 59.9999 gives 60, while 59.9 is
  // cut to 59.
  const int64_t left = std::llround(std::max(seconds, 0.0) * 1000) / 1000;
  if (left >= kDay) return fmt::format("{}d {:02}h", left / kDay, left % kDay / kHour);
  if (left >= kHour) return fmt::format("{:02}h {:02}m", left / kHour, left % kHour / kMinute);
  return fmt::format("{}m {:02}s", left / kMinute, left % kMinute);
}

std::string FormatTimeLeftOnBar(double seconds) {
  return seconds <= 0 ? "Finished" : FormatTimeLeft(seconds);
}

}  // namespace Tamsel
