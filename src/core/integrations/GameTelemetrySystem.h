// The game-telemetry SDK as an analytics sink.
#pragma once

#include "core/integrations/AnalyticsSinkBase.h"
#include "core/integrations/DescribeSystem.h"
#include "platform/base/Log.h"
#include "platform/sdk/analytics/GameTelemetrySdk.h"

namespace Tamsel {

// Overrides the sink calls that have a telemetry counterpart. `SetUserPropertyAsync`,
// `AppLaunchAsync`, `LevelAbandonAsync` and `LevelRestartAsync` are not among them, so those calls
// get the behaviour of `AnalyticsSinkBase`.
class GameTelemetrySystem : public AnalyticsSinkBase {
 public:
  using Progression = GameTelemetrySdk::Progression;

  // Both references are kept without ownership, so the logger and the SDK must outlive this sink.
  GameTelemetrySystem(IAppLogger& logger, GameTelemetrySdk& sdk)
      : AnalyticsSinkBase("GameTelemetrySystem"), _logger(logger), _sdk(sdk) {}

  // Gives the caller the same SDK object that the sink uses, so a change made through it also
  // affects the events sent from here.
  GameTelemetrySdk& Sdk() const { return _sdk; }

  // Passes on the id as it is now; a later change of user needs another call.
  void SetUser(const IUserIdSource& user) override { _sdk.SetCustomUserId(user.UserId()); }
  // The text-and-properties route that several of the overrides below end in, so a change to it
  // reaches their events too.
  Task<> LogEventAsync(Text eventName, const PropertyMap& properties) override;
  Task<> AppClosedAsync(const PropertyMap& currencies) override;
  Task<> GameplayDurationAsync(int duration, int sessionCount) override;
  Task<> ScreenViewedAsync(Text screenName, Text screenBefore) override;
  Task<> SdkInitializationAsync(Text name, Text result, int duration) override;
  Task<> SignUpAsync(Text method) override;
  Task<> BannerShownAsync(const SinkAd& ad) override;
  Task<> InterstitialShownAsync(const SinkAd& ad, int level) override;
  Task<> RewardedVideoShownAsync(const SinkAd& ad, int level) override;
  Task<> LevelStartAsync(const SinkLevel& level) override;
  Task<> LevelCompleteAsync(const SinkLevel& level, int score, const PropertyMap& reward) override;
  Task<> LevelFailAsync(const SinkLevel& level, int score) override;
  Task<> PowerUpUsedAsync(const SinkLevel& level, Text name) override;
  Task<> TutorialBeginAsync(Text id) override;
  Task<> TutorialStepCompletedAsync(Text id, Text stepId) override;
  Task<> TutorialEndAsync(Text id) override;

  std::string ToString() const { return DescribeSystem(*this) + ", "; }

 private:
  Task<> Initialize() override;

  IAppLogger& _logger;
  GameTelemetrySdk& _sdk;
};

}  // namespace Tamsel
