/*
 * Adds up frame times until a duration is reached, and reports through events. `OnUpdate` works
 * only in the Started state, so pausing, stopping and finishing all freeze the elapsed time, and
 * only `Restart`, directly or through `Start`, sets it back to zero.
 */
#include "core/time/Timer.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

namespace Ostrel {

Timer::Timer(std::string name, double durationInSeconds, bool useColonsInFormat)
    : _name(std::move(name)), _totalSeconds(durationInSeconds), _useColonsInFormat(useColonsInFormat) {}

void Timer::Start() {
  if (_state == TimerState::Started) return;
  Restart();
  OnTimerStarted();
}

void Timer::Pause() {
  if (_state == TimerState::Started) _state = TimerState::Paused;
  OnTimerPaused();
}

void Timer::Stop() {
  if (_state != TimerState::Started && _state != TimerState::Paused) return;
  _state = TimerState::Stopped;
  OnTimerStopped();
}

void Timer::Restart(double newDuration) {
  _state = TimerState::Started;
  _currentTime = 0;
  if (newDuration != kKeepDuration) _totalSeconds = newDuration;
}

void Timer::OnUpdate(float deltaTime) {
  if (_state != TimerState::Started) return;
  _currentTime += deltaTime;
  if (_currentTime < _totalSeconds) {
    OnDisplayTimer(LeftTime(), ScaledTime(), FormattedTime());
    return;
  }
  // Set before the events are raised, so that a listener that calls `Restart` does not have its
  // new state overwritten.
  _state = TimerState::Finished;
  const Event<> finished = OnTimerFinished;  // A display listener may destroy this timer.
  OnDisplayTimer(LeftTime(), ScaledTime(), FormattedTime());
  finished();
}

double Timer::LeftTime() const { return std::max(_totalSeconds - _currentTime, 0.0); }

double Timer::ScaledTime() const { return _totalSeconds > 0 ? _currentTime / _totalSeconds : 1; }

std::string Timer::Format(double seconds, bool useColons) {
  using namespace std::chrono;
  // Rounding to milliseconds first absorbs small errors: 59.9996 counts as a full minute, while
  // 59.9 still shows 59 seconds.
  const auto left = round<milliseconds>(duration<double>(std::max(seconds, 0.0)));
  const auto d = floor<days>(left).count();
  const auto h = floor<hours>(left).count() % 24;
  const auto m = floor<minutes>(left).count() % 60;
  const auto s = floor<std::chrono::seconds>(left).count() % 60;
  // The largest unit that is not zero picks the format, and seconds drop out once a day is left:
  // 93784 seconds give "01:02:03" or "1d 02h 03m".
  if (d > 0)
    return useColons ? fmt::format("{:02}:{:02}:{:02}", d, h, m) : fmt::format("{}d {:02}h {:02}m", d, h, m);
  if (h > 0)
    return useColons ? fmt::format("{:02}:{:02}:{:02}", h, m, s) : fmt::format("{:02}h {:02}m", h, m);
  return useColons ? fmt::format("{:02}:{:02}", m, s) : fmt::format("{}m {:02}s", m, s);
}

}  // namespace Ostrel
