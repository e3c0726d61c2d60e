/*
 * Reports game events to the app services SDK and passes the device's push token to a callback.
 * Initialize checks the SDK's dependencies, starts the token request and marks the system ready.
 * The event methods choose an event name and build its properties, then all go through
 * LogEventAsync, which turns the values into texts and calls the SDK.
 */
#include "core/integrations/AppServicesSystem.h"

namespace Tamsel {

namespace {

constexpr char kTypeName[] = "Tamsel.Services.AppServicesSystem";

/// The keys of every level event, around those of this one.
PropertyMap LevelProperties(const SinkLevel& level, PropertyMap own) {
  // The common keys enclose the event's own. A failed level therefore carries level, attemptNum,
  // type, isTutorial, score, variant, moves and levelSessionId, in that order. The map is taken by
  // value so that it can be extended here and returned.
  own.insert(own.begin(), {{"level", level.Level}, {"attemptNum", level.AttemptNum}});
  own.insert(own.end(),
             {{"variant", level.Variant}, {"moves", level.Moves}, {"levelSessionId", level.LevelSessionId}});
  return own;
}

}  // namespace

AppServicesSystem::AppServicesSystem(IAppLogger& logger, AppServicesSdk& sdk, PushTokenReceiver sendPushToken)
    : AnalyticsSinkBase("AppServicesSystem"),
      _logger(logger),
      _sdk(sdk),
      _sendPushToken(std::move(sendPushToken)) {}

// Neither a bad status nor a standard exception reaches the awaiting caller. Both are logged and
// leave the system unmarked, so IsInitialized is what tells success from failure.
Task<> AppServicesSystem::Initialize() {
  try {
    const std::string status = co_await _sdk.CheckDependenciesAsync();
    if (status != AppServicesSdk::kAvailable) {
      _logger.Error("{0}: Could not initialize system. Dependency status = {1}", kTypeName, status);
      co_return;
    }
    // Detached so that initialisation does not wait for the token. The task still uses the SDK and
    // the callback when it resumes, so this object must outlive it.
    UpdatePushTokensAsync().Detach();
    MarkInitialized();
  } catch (const std::exception& error) {
    _logger.Error("{0}: Could not initialize system.\n{1}", kTypeName, error.what());
  }
}

Task<> AppServicesSystem::UpdatePushTokensAsync() {
  const std::string pushToken = co_await _sdk.GetPushTokenAsync();
  // An empty token means there is nothing to pass on, and the callback is not called.
  if (!pushToken.empty()) _sendPushToken(pushToken);
}

// Deliberately an ordinary function, not a coroutine: callers pass temporary names and maps by
// reference, and these die when the calling return statement ends. Code that suspended before
// reading them would be left with dangling references.
Task<> AppServicesSystem::LogEventAsync(Text eventName, const PropertyMap& properties) {
  _sdk.LogEvent(eventName, ToTexts(properties));
  return {};
}

Task<> AppServicesSystem::SetUserPropertyAsync(Text propertyName, Text value) {
  _sdk.SetUserProperty(propertyName, value);
  return {};
}

Task<> AppServicesSystem::AppLaunchAsync(const PropertyMap& currencies) {
  // Launch uses the SDK's predefined login event, while its counterpart below has a literal name.
  return LogEventAsync(AppServicesSdk::kEventLogin, currencies);
}

Task<> AppServicesSystem::AppClosedAsync(const PropertyMap& currencies) {
  return LogEventAsync("logout", currencies);
}

Task<> AppServicesSystem::GameplayDurationAsync(int duration, int sessionCount) {
  return LogEventAsync("gameplay_duration", {{"duration", duration}, {"sessionCount", sessionCount}});
}

Task<> AppServicesSystem::ScreenViewedAsync(Text screenName, Text screenBefore) {
  return LogEventAsync("screen_viewed", {{"screenName", screenName}, {"screenBefore", screenBefore}});
}

Task<> AppServicesSystem::SdkInitializationAsync(Text name, Text result, int duration) {
  return LogEventAsync("sdk_initialization", {{"name", name}, {"result", result}, {"duration", duration}});
}

Task<> AppServicesSystem::SignUpAsync(Text method) {
  return LogEventAsync(AppServicesSdk::kEventSignUp, {{"method", method}});
}

Task<> AppServicesSystem::BannerShownAsync(const SinkAd& ad) {
  return LogEventAsync("banner_show", {{"id", ad.Id}, {"placement", ad.Placement}, {"network", ad.Network}});
}

Task<> AppServicesSystem::InterstitialShownAsync(const SinkAd& ad, int level) {
  return LogEventAsync(
      "interstitial_shown",
      {{"id", ad.Id}, {"placement", ad.Placement}, {"network", ad.Network}, {"level", level}});
}

Task<> AppServicesSystem::RewardedVideoShownAsync(const SinkAd& ad, int level) {
  // Event names identify the events to the SDK, and their endings differ: "rv_show" and
  // "banner_show", but "interstitial_shown". Changing one would start a separate event.
  return LogEventAsync(
      "rv_show", {{"id", ad.Id}, {"placement", ad.Placement}, {"network", ad.Network}, {"level", level}});
}

Task<> AppServicesSystem::LevelStartAsync(const SinkLevel& level) {
  return LogEventAsync(AppServicesSdk::kEventLevelStart,
                       LevelProperties(level, {{"type", level.Type}, {"isTutorial", level.IsTutorial}}));
}

Task<> AppServicesSystem::LevelCompleteAsync(const SinkLevel& level, int score, const PropertyMap& reward) {
  // The reward map is packed into one JSON text under a single key, so its keys cannot collide
  // with those of the level.
  return LogEventAsync("level_complete", LevelProperties(level, {{"type", level.Type},
                                                                 {"isTutorial", level.IsTutorial},
                                                                 {"score", score},
                                                                 {"reward", ToJsonText(reward)}}));
}

Task<> AppServicesSystem::LevelFailAsync(const SinkLevel& level, int score) {
  return LogEventAsync(
      "level_fail",
      LevelProperties(level, {{"type", level.Type}, {"isTutorial", level.IsTutorial}, {"score", score}}));
}

Task<> AppServicesSystem::LevelAbandonAsync(const SinkLevel& level) {
  // With no keys of its own, the event carries just the five common ones; type and isTutorial are
  // not sent.
  return LogEventAsync("level_abandon", LevelProperties(level, {}));
}

Task<> AppServicesSystem::LevelRestartAsync(const SinkLevel& level) {
  return LogEventAsync("level_restart", LevelProperties(level, {}));
}

Task<> AppServicesSystem::PowerUpUsedAsync(const SinkLevel& level, Text name) {
  // Built without LevelProperties, so attemptNum, variant and moves are absent. "name" is the
  // power-up, and levelSessionId ties the event to the other events of that level session.
  return LogEventAsync("powerup_activate", {{"level", level.Level},
                                            {"name", name},
                                            {"isTutorial", level.IsTutorial},
                                            {"levelSessionId", level.LevelSessionId}});
}

Task<> AppServicesSystem::TutorialBeginAsync(Text id) {
  return LogEventAsync(AppServicesSdk::kEventTutorialBegin, {{"id", id}});
}

Task<> AppServicesSystem::TutorialStepCompletedAsync(Text id, Text stepId) {
  // The same id in the begin, step and end events links them into one tutorial; stepId tells the
  // steps apart.
  return LogEventAsync("tutorial_step_complete", {{"id", id}, {"stepId", stepId}});
}

Task<> AppServicesSystem::TutorialEndAsync(Text id) {
  return LogEventAsync(AppServicesSdk::kEventTutorialComplete, {{"id", id}});
}

}  // namespace Tamsel
