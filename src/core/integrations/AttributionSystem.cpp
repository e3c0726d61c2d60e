/*
 * Ties the attribution SDK to the player's user id and puts checks in front of what is sent to it.
 * Initialisation writes the id into the stored config, then starts the SDK with that config.
 * Events and callback parameters that lack a required value are logged as errors and dropped, so
 * callers get no exception and no result to test.
 */
#include "core/integrations/AttributionSystem.h"

namespace Tamsel {

AttributionSystem::AttributionSystem(const IUserIdSource& userSystem, IAppLogger& logger, AttributionSdk& sdk,
                                     AttributionConfig config)
    : InitializableSystem("AttributionSystem"),
      _userSystem(userSystem),
      _logger(logger),
      _sdk(sdk),
      _attributionConfig(std::move(config)) {}

Task<> AttributionSystem::Initialize() {
  // The id goes into the config before `Start`, which receives the config; setting it afterwards
  // would change just the stored member.
  _attributionConfig.ExternalDeviceId = _userSystem.UserId();
  // Goes through the checked method: with an empty user id an error is logged, the parameter is
  // left out and the start still goes ahead.
  AddSessionCallbackParameter("user_id", _userSystem.UserId());
  _sdk.Start(_attributionConfig);
  MarkInitialized();
  return {};
}

Task<> AttributionSystem::PauseResumeAsync(bool paused) {
  _sdk.SetPaused(paused);
  return {};
}

void AttributionSystem::TrackEvent(const AttributionEvent& event) {
  if (event.Token.empty()) {
    _logger.Error("{}: Event is missing the event token.", Name());
    return;
  }
  _sdk.TrackEvent(event);
}

void AttributionSystem::AddSessionCallbackParameter(const std::string& key, const std::string& value) {
  if (key.empty() || value.empty()) {
    _logger.Error("{}: Cannot add session callback parameter, Key or value is missing.", Name());
    return;
  }
  _sdk.AddSessionCallbackParameter(key, value);
}

TrackingStatus AttributionSystem::GetAppTrackingAuthorizationStatus() const {
  _logger.Warn("{}: App tracking authorization status is only supported for iOS platform.", Name());
  return TrackingStatus::Unsupported;
}

void AttributionSystem::RequestTrackingAuthorizationWithCompletionHandler(
    const std::function<void(TrackingStatus)>& /*callback*/) const {
  _logger.Warn("{}: Requesting tracking authorization is only supported for iOS platform.", Name());
}

}  // namespace Tamsel
