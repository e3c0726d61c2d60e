/*
 * Translates the game's analytics calls into the telemetry SDK's four kinds of event: design, ad,
 * progression and resource. Calls without a kind of their own go through `LogEventAsync`, which
 * sends a named design event with a property map. Levels and tutorials share the progression kind
 * and are told apart by the list of parts that places them. The work is done before each method
 * returns, so the returned tasks have nothing left to wait for.
 */
#include "core/integrations/GameTelemetrySystem.h"

namespace Tamsel {

namespace {
// The order runs from the general to the particular and is shared by start, complete and fail, so
// that the three describe the same place. A level of type "main", number 12, variant "b" gives
// {"main", "12", "b"}.
std::vector<std::string> PlaceOf(const SinkLevel& level) {
  return {level.Type, std::to_string(level.Level), level.Variant};
}
}  // namespace

Task<> GameTelemetrySystem::Initialize() {
  _sdk.Initialize();
  _logger.Debug("{}: System initialized.", Name());
  MarkInitialized();
  return {};
}

Task<> GameTelemetrySystem::LogEventAsync(Text eventName, const PropertyMap& properties) {
  _sdk.NewDesignEvent(eventName, properties);
  return {};
}

Task<> GameTelemetrySystem::AppClosedAsync(const PropertyMap& currencies) {
  return LogEventAsync("gameClosed", currencies);
}

// A duration of 90 in session 4 becomes the design event "gameplayDuration" with duration 90 and
// sessionCount 4.
Task<> GameTelemetrySystem::GameplayDurationAsync(int duration, int sessionCount) {
  return LogEventAsync("gameplayDuration", {{"duration", duration}, {"sessionCount", sessionCount}});
}

Task<> GameTelemetrySystem::ScreenViewedAsync(Text screenName, Text screenBefore) {
  return LogEventAsync("screenViewed", {{"screenName", screenName}, {"screenBefore", screenBefore}});
}

Task<> GameTelemetrySystem::SdkInitializationAsync(Text name, Text result, int duration) {
  return LogEventAsync("sdkInitialization", {{"name", name}, {"result", result}, {"duration", duration}});
}

Task<> GameTelemetrySystem::SignUpAsync(Text method) { return LogEventAsync("signUp", {{"method", method}}); }

Task<> GameTelemetrySystem::BannerShownAsync(const SinkAd& ad) {
  _sdk.NewAdShownEvent("banner", ad.Network, ad.Placement);
  return {};
}

Task<> GameTelemetrySystem::InterstitialShownAsync(const SinkAd& ad, int /*level*/) {
  _sdk.NewAdShownEvent("interstitial", ad.Network, ad.Placement);
  return {};
}

// The level is part of the sink interface but is not sent; the ad event carries the kind, network
// and placement.
Task<> GameTelemetrySystem::RewardedVideoShownAsync(const SinkAd& ad, int /*level*/) {
  _sdk.NewAdShownEvent("rewardedVideo", ad.Network, ad.Placement);
  return {};
}

Task<> GameTelemetrySystem::LevelStartAsync(const SinkLevel& level) {
  _sdk.NewProgressionEvent(Progression::Start, PlaceOf(level));
  return {};
}

Task<> GameTelemetrySystem::LevelCompleteAsync(const SinkLevel& level, int score,
                                               const PropertyMap& /*reward*/) {
  // Completion is the one progression event here that passes a score; the reward is not sent.
  _sdk.NewProgressionEvent(Progression::Complete, PlaceOf(level), score);
  return {};
}

Task<> GameTelemetrySystem::LevelFailAsync(const SinkLevel& level, int /*score*/) {
  _sdk.NewProgressionEvent(Progression::Fail, PlaceOf(level));
  return {};
}

Task<> GameTelemetrySystem::PowerUpUsedAsync(const SinkLevel& /*level*/, Text name) {
  // One use counts as spending an amount of 1. The power-up's name fills both the first and the
  // last argument, under the fixed type "PowerUp".
  _sdk.NewResourceSinkEvent(name, 1, "PowerUp", name);
  return {};
}

Task<> GameTelemetrySystem::TutorialBeginAsync(Text id) {
  _sdk.NewProgressionEvent(Progression::Start, {"tutorial", id});
  return {};
}

Task<> GameTelemetrySystem::TutorialStepCompletedAsync(Text id, Text stepId) {
  // A step adds its id as a third part, {"tutorial", id, stepId}, while the end of the tutorial
  // sends {"tutorial", id}. Both are `Complete` events, so the number of parts is what separates a
  // finished step from a finished tutorial.
  _sdk.NewProgressionEvent(Progression::Complete, {"tutorial", id, stepId});
  return {};
}

Task<> GameTelemetrySystem::TutorialEndAsync(Text id) {
  _sdk.NewProgressionEvent(Progression::Complete, {"tutorial", id});
  return {};
}

}  // namespace Tamsel
