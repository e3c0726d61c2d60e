/*
 * Starts the SDK in a task of its own and waits for it only for a limited time, so a slow start
 * ends late but is not lost. The two format loaders follow their channels once the SDK has
 * started, and loading and showing are left to them.
 */
#include "core/ads/AdMediationSystem.h"

namespace Tamsel {

AdMediationSystem::AdMediationSystem(IAppLogger& logger, AdMediationSdk& sdk, std::string sdkKey,
                                     const IUserIdSource& userSystem, Unit defaultInterstitialAdUnitId,
                                     Unit defaultRewardedAdUnitId, std::chrono::milliseconds initializeTime)
    : InitializableSystem("AdMediationSystem"),
      _logger(logger),
      _sdk(sdk),
      _sdkKey(std::move(sdkKey)),
      _userSystem(userSystem),
      _initializeTime(initializeTime),
      _interstitial(logger, sdk.Interstitial, "Interstitial"),
      _rewarded(logger, sdk.Rewarded, "Rewarded") {
  SetDefaultInterstitialAdUnitId(defaultInterstitialAdUnitId);
  SetDefaultRewardedAdUnitId(defaultRewardedAdUnitId);
}

Task<> AdMediationSystem::Initialize() {
  // A start still under way is waited for again rather than begun a second time.
  if (_starting.IsDone()) _starting = StartSdk();
  co_await WhenAny({_starting, DelayMs(static_cast<int>(_initializeTime.count()))});
}

Task<> AdMediationSystem::StartSdk() {
  // After a failed start the system stays uninitialised, and the loaders subscribe to nothing.
  if (!co_await _sdk.StartAsync({.SdkKey = _sdkKey, .UserId = _userSystem.UserId(), .VerboseLogging = true}))
    co_return;
  _logger.Info("Ad mediation SDK initialized successfully.");
  // Both loaders must subscribe before MarkInitialized, since AdsSystem waits for that mark and
  // then loads at once.
  _interstitial.Initialize();
  _rewarded.Initialize();
  MarkInitialized();
}

}  // namespace Tamsel
