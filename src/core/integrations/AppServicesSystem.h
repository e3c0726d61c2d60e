// The app-services suite as a service: an analytics sink, the only crash-log sink, and the push token's
// source.
#pragma once

#include "core/integrations/AnalyticsSinkBase.h"
#include "core/integrations/DescribeSystem.h"
#include "platform/base/Log.h"
#include "platform/sdk/analytics/AppServicesSdk.h"

namespace Tamsel {

/// Events and reports reach the suite whether or not the service initialised.
class AppServicesSystem : public AnalyticsSinkBase, public ICrashLogSink {
 public:
  using PushTokenReceiver = std::function<void(const std::string& pushToken)>;

  // The logger and the SDK are held by reference and not owned, so both must outlive this object.
  // The receiver is taken by value; whatever it captures must stay valid for as long as a push
  // token may still be handed over.
  AppServicesSystem(IAppLogger& logger, AppServicesSdk& sdk, PushTokenReceiver sendPushToken);

  // The id is read at the moment of the call and nothing here follows later changes, so a new user
  // means calling this again. The SDK takes the crash-report id and the analytics id separately:
  // this sets the first, `SetUser` the second, and neither call covers the other.
  void SetCrashLogUser(const IUserIdSource& user) override { _sdk.SetCrashUserId(user.UserId()); }
  void SendException(std::exception_ptr error) override { _sdk.RecordNonFatal(Describe(error)); }
  void SendLog(const std::string& text) override { _sdk.AddCrashLog(text); }
  // The two awaitable forms are kept with the rest of the crash reporter's interface, though nothing awaits
  // them.
  Task<> SendExceptionAsync(std::exception_ptr error) { co_return SendException(error); }
  // The text is taken by value so that the coroutine frame owns a copy; a reference could dangle
  // if the body ran after the caller's string was gone.
  Task<> SendLogAsync(std::string text) { co_return SendLog(text); }

  void SetUser(const IUserIdSource& user) override { _sdk.SetUserId(user.UserId()); }
  Task<> LogEventAsync(Text eventName, const PropertyMap& properties) override;
  Task<> SetUserPropertyAsync(Text propertyName, Text value) override;
  Task<> AppLaunchAsync(const PropertyMap& currencies) override;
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
  Task<> LevelAbandonAsync(const SinkLevel& level) override;
  Task<> LevelRestartAsync(const SinkLevel& level) override;
  Task<> PowerUpUsedAsync(const SinkLevel& level, Text name) override;
  Task<> TutorialBeginAsync(Text id) override;
  Task<> TutorialStepCompletedAsync(Text id, Text stepId) override;
  Task<> TutorialEndAsync(Text id) override;

  // Adds the remote config name to the shared prefix, so the text ends in ", RemoteConfigFilename:
  // DefaultRemoteConfig". Keep keys and tokens out of anything added here.
  std::string ToString() const {
    return DescribeSystem(*this) + ", RemoteConfigFilename: " + kRemoteConfigFileName;
  }

 private:
  static constexpr char kRemoteConfigFileName[] = "DefaultRemoteConfig";

  Task<> Initialize() override;
  Task<> UpdatePushTokensAsync();

  IAppLogger& _logger;
  AppServicesSdk& _sdk;
  PushTokenReceiver _sendPushToken;
};

}  // namespace Tamsel
