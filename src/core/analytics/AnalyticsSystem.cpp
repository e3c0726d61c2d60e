/*
 * Passes events through Send, which hands each one to the services for which it has a name: live
 * operations, app services, then telemetry. The public methods choose names, value and properties,
 * and the tutorial ones also start telemetry's own tutorial calls. Deliveries are detached tasks,
 * so a caller learns nothing of their outcome; a live-operations failure ends in the log. The
 * attribution system is only held here, for derived classes to use.
 */
#include "core/analytics/AnalyticsSystem.h"

#include "core/ServerRetry.h"
#include "core/integrations/AppServicesSystem.h"
#include "core/integrations/GameTelemetrySystem.h"
#include "platform/backend/client/RetryScope.h"
#include "platform/backend/services/LiveOpsService.h"

namespace Ostrel {

AnalyticsSystem::AnalyticsSystem(LiveOpsService& liveOpsService, Tamsel::AppServicesSystem& appServicesSystem,
                                 Tamsel::GameTelemetrySystem& gameTelemetrySystem,
                                 Tamsel::AttributionSystem& attributionSystem, IAppLogger& logger)
    : _liveOpsService(liveOpsService),
      _appServicesSystem(appServicesSystem),
      _gameTelemetrySystem(gameTelemetrySystem),
      _attributionSystem(attributionSystem),
      _logger(logger) {
  _gameTelemetrySystem.Sdk().SubscribeToAdImpressions();
}

// No design name is given, so telemetry gets nothing for this event.
void AnalyticsSystem::AppLaunch() { Send({"gameOpened", AppServicesSdk::kEventLogin}, "", {}); }

void AnalyticsSystem::AppClosed() { Send({"gameClosed", "logout", "gameClosed"}, "", {}); }

void AnalyticsSystem::TutorialBegin(const std::string& tutorialId, int numericId) {
  // The number becomes the live-operations value, while the text id travels as a property and in
  // telemetry's own call.
  Send({"tutorialStarted", AppServicesSdk::kEventTutorialBegin}, numericId, {{"id", tutorialId}});
  _gameTelemetrySystem.TutorialBeginAsync(tutorialId).Detach();
}

void AnalyticsSystem::TutorialStepCompleted(const std::string& id, const std::string& stepId) {
  Send({"tutorialStepCompleted", "tutorial_step_complete"}, stepId, {{"id", id}, {"stepId", stepId}});
  _gameTelemetrySystem.TutorialStepCompletedAsync(id, stepId).Detach();
}

void AnalyticsSystem::TutorialEnd(const std::string& tutorialId, int numericId) {
  Send({"tutorialCompleted", AppServicesSdk::kEventTutorialComplete}, numericId, {{"id", tutorialId}});
  _gameTelemetrySystem.TutorialEndAsync(tutorialId).Detach();
}

void AnalyticsSystem::ScreenViewed(const std::string& screenName, const std::string& screenBefore) {
  Send({"screenViewed", "screen_viewed", "screenViewed"}, screenName,
       {{"screenName", screenName}, {"screenBefore", screenBefore}});
}

void AnalyticsSystem::SdkInitialization(const std::string& name, const std::string& result, int duration) {
  Send({"sdkInit", "sdk_init", "sdkInit"}, "", {{"name", name}, {"result", result}, {"duration", duration}});
}

// Makes two calls, because one Send shares its property map among the services and these two need
// different keys: adFormat for live operations, ad_format for app services. Only the second
// carries the placement.
void AnalyticsSystem::AdImpression(const AdImpressionData& impression) {
  // The names bind by position, so they must follow the field order of AdImpressionData.
  const auto& [format, source, platform, unit, currency, value, placement] = impression;
  Send({.LiveOps = "adImpression"}, unit,
       {{"adFormat", format},
        {"adSource", source},
        {"adPlatform", platform},
        {"adUnitName", unit},
        {"currency", currency},
        {"value", value}});
  Send({.AppServices = AppServicesSdk::kEventAdImpression}, "",
       {{"ad_format", format},
        {"ad_source", source},
        {"ad_platform", platform},
        {"ad_unit_name", unit},
        {"currency", currency},
        {"value", value},
        {"placement", placement}});
}

void AnalyticsSystem::Send(const EventNames& names, const PropertyValue& value,
                           const PropertyMap& properties) {
  if (!names.LiveOps.empty()) {
    // An event is no part of the write that it tells of: its tries are its own, and no later launch sends
    // it again.
    const RetryScope::Activation outsideAnyScope(nullptr);
    LogCustomLiveOpsEvent(std::string(names.LiveOps), properties, ToText(value)).Detach();
  }
  if (!names.AppServices.empty())
    _appServicesSystem.LogEventAsync(std::string(names.AppServices), properties).Detach();
  if (!names.Design.empty())
    _gameTelemetrySystem.LogEventAsync(std::string(names.Design), properties).Detach();
}

// Takes its arguments by value, because the task is detached and the caller's texts and map may be
// gone before it ends.
Task<> AnalyticsSystem::LogCustomLiveOpsEvent(std::string eventName, PropertyMap properties,
                                              std::string value) {
  PropertyTexts metadata;
  // Metadata holds texts only, so numbers and flags are converted; a key that occurs twice keeps
  // its last value.
  for (const auto& [key, property] : properties) metadata[key] = ToText(property);
  // The event is built inside the callback, so each try carries its own time. The captured
  // references stay valid during the wait, as they name this coroutine's own variables.
  const auto error = co_await RetryOnNetworkError(&_logger, "send Quillet event", [&] {
    return _liveOpsService.Client().SendEventAsync({eventName, UtcNow(), value, metadata});
  });
  // The error comes back as a value and goes to the log together with the event's data.
  if (error) {
    _logger.Error("Failed to send analytics event: {0}\n{1}\n{2}\nwith error: {3}", eventName, value,
                  ToJsonText(properties), Describe(error));
  } else {
    _logger.Info("Sending Analytics Event: {0}\n{1}", eventName, ToJsonText(ToTexts(properties)));
  }
}

}  // namespace Ostrel
