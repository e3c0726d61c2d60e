// The session-recording SDK as an analytics sink. While it records, it is also given every line of the log.
#pragma once

#include "core/integrations/AnalyticsSinkBase.h"
#include "core/integrations/DescribeSystem.h"
#include "platform/base/Event.h"
#include "platform/base/Log.h"
#include "platform/sdk/analytics/SessionRecordingSdk.h"

namespace Tamsel {

class SessionRecordingSystem : public AnalyticsSinkBase {
 public:
  // The SDK is borrowed and must outlive this object. The key is moved into a member because it is
  // not needed until `Initialize` starts the recording.
  SessionRecordingSystem(SessionRecordingSdk& sdk, std::string apiKey)
      : AnalyticsSinkBase(""), _sdk(sdk), _apiKey(std::move(apiKey)) {}

  void SetUser(const IUserIdSource& user) override { _sdk.SetUserIdentifier(user.UserId()); }
  Task<> LogEventAsync(Text eventName, const PropertyMap& properties) override;
  Task<> GameplayDurationAsync(int duration, int sessionCount) override;
  // Reported as entering `screenName`; the previous screen is not passed on, and no leave event is
  // sent for it.
  Task<> ScreenViewedAsync(Text screenName, Text screenBefore) override;

  // Does not test whether a recording is running; that check is made for forwarded log lines, not
  // here.
  void TrackCustomEvent(Text eventName, Text properties) { _sdk.TrackCustomEvent(eventName, properties); }
  void TrackNavigationEvent(Text screenName, SessionRecordingSdk::Direction direction) {
    _sdk.TrackNavigationEvent(screenName, direction);
  }
  std::string ToString() const { return DescribeSystem(*this) + ", "; }

 private:
  Task<> Initialize() override;
  void ForwardLogMessage(LogLevel level, std::string_view message);

  SessionRecordingSdk& _sdk;
  std::string _apiKey;
  // Declared last and so destroyed first, while the members that the log handler uses still exist.
  Subscription _logMessages;
};

}  // namespace Tamsel
