/*
 * Reads the system clock for `SystemClock`, routes `UtcNow` through the running game's calendar,
 * and turns instants into text and back.
 */
#include "platform/base/Clock.h"

#include <date/date.h>

#include <ctime>
#include <sstream>

#include "platform/base/Runtime.h"

namespace Ostrel {

DateTime SystemClock::Now() const { return std::chrono::floor<TimeSpan>(std::chrono::system_clock::now()); }

TimeSpan SystemClock::LocalOffset() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // `tm_gmtoff` counts seconds east of UTC, daylight saving included: two hours ahead gives 7200,
  // held as 7200000 ms.
  return std::chrono::seconds(local.tm_gmtoff);
}

DateTime UtcNow() { return Runtime::Current().Calendar().Now(); }

std::optional<DateTime> ParseUtc(std::string_view text) {
  std::istringstream stream{std::string(text)};
  DateTime time;
  date::from_stream(stream, "%FT%TZ", time);
  return stream.fail() ? std::nullopt : std::optional(time);
}

std::string FormatUtc(DateTime time) {
  // Without the floor, `%T` would print the milliseconds too.
  return date::format("%FT%TZ", std::chrono::floor<std::chrono::seconds>(time));
}

}  // namespace Ostrel
