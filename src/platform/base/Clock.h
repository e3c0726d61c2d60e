// Calendar time. The game is handed its clock, so that tests can set it.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Namespaces.h"

namespace Ostrel {

using TimeSpan = std::chrono::milliseconds;
/// An instant, in UTC.
using DateTime = std::chrono::sys_time<TimeSpan>;

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime Now() const = 0;
  /// Local time minus UTC.
  virtual TimeSpan LocalOffset() const = 0;
};

class SystemClock : public Clock {
 public:
  DateTime Now() const override;
  TimeSpan LocalOffset() const override;
};

/// A clock that moves only when told to.
class ManualClock : public Clock {
 public:
  explicit ManualClock(DateTime start) : _now(start) {}

  DateTime Now() const override { return std::chrono::floor<TimeSpan>(_now); }
  TimeSpan LocalOffset() const override { return _localOffset; }

  void Set(DateTime now) { _now = now; }
  void Advance(std::chrono::duration<double> span) {
    _now += std::chrono::round<std::chrono::microseconds>(span);
  }
  void SetLocalOffset(TimeSpan offset) { _localOffset = offset; }

 private:
  std::chrono::sys_time<std::chrono::microseconds> _now;
  TimeSpan _localOffset{0};
};

/// The running game's current time.
DateTime UtcNow();

inline int64_t ToUnixSeconds(DateTime time) {
  return std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
}
inline DateTime FromUnixSeconds(int64_t seconds) { return DateTime(std::chrono::seconds(seconds)); }
inline double TotalSeconds(TimeSpan span) { return std::chrono::duration<double>(span).count(); }

/// Reads and writes the form "2027-01-04T12:00:00Z".
std::optional<DateTime> ParseUtc(std::string_view text);
std::string FormatUtc(DateTime time);

}  // namespace Ostrel
