// The countdown behind every time display. Its owner drives it once a frame.
#pragma once

#include <string>

#include "platform/base/Event.h"

namespace Ostrel {

enum class TimerState { None, Started, Paused, Stopped, Finished };

class Timer {
 public:
  static constexpr double kKeepDuration = -1;

  Timer(std::string name, double durationInSeconds, bool useColonsInFormat);

  /// Counts from the beginning, unless it is running already.
  void Start();
  /// There is no resuming: `Start` and `Restart` both count from the beginning.
  void Pause();
  void Stop();
  /// Counts from the beginning without raising an event.
  void Restart(double newDuration = kKeepDuration);
  /// A listener may destroy or replace the timer.
  void OnUpdate(float deltaTime);

  const std::string& Name() const { return _name; }
  TimerState State() const { return _state; }
  /// Kept with the rest of the timer's interface, though the game calls it nowhere.
  double TotalSeconds() const { return _totalSeconds; }
  double LeftTime() const;
  /// The elapsed share of the duration, which passes 1 at the end. It is 1 for a timer without duration.
  double ScaledTime() const;
  std::string FormattedTime() const { return Format(LeftTime(), _useColonsInFormat); }

  /// "01:05:09", "05:09:42" and "09:42" with colons; "1d 05h 09m", "05h 09m" and "9m 42s" without.
  static std::string Format(double seconds, bool useColons);

  Event<> OnTimerStarted;
  Event<> OnTimerPaused;
  Event<> OnTimerStopped;
  Event<> OnTimerFinished;
  /// The seconds left, the elapsed share and the formatted time.
  Event<double, double, const std::string&> OnDisplayTimer;

 private:
  std::string _name;
  double _totalSeconds;
  bool _useColonsInFormat;
  TimerState _state = TimerState::None;
  double _currentTime = 0;
};

}  // namespace Ostrel
