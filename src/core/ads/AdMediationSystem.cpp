#include "core/ads/AdMediationSystem.h"

namespace Tamsel {

AdMediationSystem::AdMediationSystem(IAppLogger& logger, AdMediationSdk& sdk, std::string sdkKey,
                                     const IUserIdSource& userSystem)
    : InitializableSystem("AdMediationSystem"),
      _logger(logger),
      _sdk(sdk),
      _sdkKey(std::move(sdkKey)),
      _userSystem(userSystem),
      _interstitial(logger, sdk.Interstitial, "Interstitial"),
      _rewarded(logger, sdk.Rewarded, "Rewarded") {}

Task<> AdMediationSystem::Initialize() {
  if (_starting.IsDone()) _starting = StartSdk();
  co_await WhenAny({_starting, DelayMs(DefaultInitializeTime.count())});
}

Task<> AdMediationSystem::StartSdk() {
  if (!co_await _sdk.StartAsync({.SdkKey = _sdkKey, .UserId = _userSystem.UserId(), .VerboseLogging = true}))
    co_return;
  _logger.Info("Ad mediation SDK initialized successfully.");
  _interstitial.Initialize();
  _rewarded.Initialize();
  MarkInitialized();
}

}  // namespace Tamsel
