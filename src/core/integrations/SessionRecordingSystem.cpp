/*
 * Feeds a session recording with custom events, screen changes and the game's log. Initialisation
 * starts the recording and then subscribes to the runtime's log messages, which reach the SDK as
 * custom events named after their level.
 */
#include "core/integrations/SessionRecordingSystem.h"

#include <fmt/format.h>

#include <array>

#include "platform/base/Runtime.h"

namespace Tamsel {

Task<> SessionRecordingSystem::Initialize() {
  _sdk.SetUpAndStartRecording(_apiKey);
  // The handler captures `this`, so the subscription is kept in a member rather than dropped at
  // the end of this call.
  _logMessages = Runtime::Current().OnLogMessage().Subscribe(
      [this](LogLevel level, std::string_view message) { ForwardLogMessage(level, message); });
  MarkInitialized();
  return {};
}

void SessionRecordingSystem::ForwardLogMessage(LogLevel level, std::string_view message) {
  // Indexed by the numeric value of the level: 0 and 1 both give "Log", 2 gives "Warning" and 3
  // "Error". A level added beyond 3 would make `at` throw, so extend this table along with the
  // enum.
  static constexpr std::array kKinds = {"Log", "Log", "Warning", "Error"};
  if (!_sdk.IsRecording()) return;
  const std::string kind = kKinds.at(static_cast<size_t>(level));
  TrackCustomEvent(kind, ToJsonText({{"type", kind}, {"message", std::string(message)}, {"stackTrace", ""}}));
}

Task<> SessionRecordingSystem::LogEventAsync(Text eventName, const PropertyMap& properties) {
  std::vector<std::string> values;
  // Values alone are sent, without their keys: a duration of 30 and a sessionCount of 2 arrive as
  // "30, 2".
  for (const auto& [key, value] : properties) values.push_back(ToText(value));
  TrackCustomEvent(eventName, fmt::to_string(fmt::join(values, ", ")));
  return {};
}

Task<> SessionRecordingSystem::GameplayDurationAsync(int duration, int sessionCount) {
  return LogEventAsync("gameplay_duration", {{"duration", duration}, {"sessionCount", sessionCount}});
}

Task<> SessionRecordingSystem::ScreenViewedAsync(Text screenName, Text /*screenBefore*/) {
  TrackNavigationEvent(screenName, SessionRecordingSdk::Direction::Enter);
  return {};
}

}  // namespace Tamsel
