/*
 * Applies the ads configuration in two steps. Initialize reads it from a live-operations flag,
 * then leaves SetUpAds running by itself until the mediation service is up; only then are the
 * active formats given their units, preloaded and listened to. Afterwards TryShowRewardedAd weighs
 * the configuration against the level from SetCurrentLevel and the time at which the last rewarded
 * ad was hidden.
 */
#include "core/ads/AdsSystem.h"

#include "core/ads/AdMediationSystem.h"
#include "core/analytics/CustomAnalyticsSystem.h"
#include "platform/backend/services/EnergyService.h"
#include "platform/backend/services/LiveOpsService.h"
#include "platform/backend/system/SystemsContainer.h"
#include "platform/base/Runtime.h"

namespace Tamsel {

AdsSystem::AdsSystem(IAppLogger& logger, LiveOpsService& liveOpsService, AdMediationSystem& adMediationSystem,
                     EnergyService& energiesSystem)
    : InitializableSystem("AdsSystem"),
      _logger(logger),
      _liveOpsService(liveOpsService),
      _adMediationSystem(adMediationSystem),
      _energiesSystem(energiesSystem) {}

Task<> AdsSystem::Initialize() {
  // Awaited first, because SetUpAds reads the configuration once and does not look for a later
  // one.
  co_await GetAdsLiveOpsData();
  // Not awaited, as the mediation service may start late or not at all. A set-up still running is
  // kept, so that its subscriptions are not made twice.
  if (_setUp.IsDone()) _setUp = SetUpAds();
  co_await _energiesSystem.RefreshAsync();
}

Task<> AdsSystem::GetAdsLiveOpsData() {
  constexpr char kFlag[] = "MediationAdsConfig";
  try {
    const FlagList flags = co_await _liveOpsService.GetFlagsAsync({kFlag});
    if (const auto value = flags.ValueOf(kFlag)) {
      // A text that cannot be parsed throws before the assignment and ends in the catch below, so
      // the configuration stays as it was.
      _mediationAdsConfig = MediationAdsConfig::Parse(*value);
    } else {
      _logger.Error("Failed to get Ads config");
    }
  } catch (const std::exception&) {
    _logger.Error("Failed to get ads config feature flags from Quillet, error: {0}",
                  Describe(std::current_exception()));
  }
}

Task<> AdsSystem::SetUpAds() {
  co_await WaitUntil([this] { return _adMediationSystem.IsInitialized(); });
  if (const auto& config = _mediationAdsConfig) {
    _logger.Info("Mediation Ads Config: {0}", config->ToString());
    if (config->Interstitial.IsActive) SetUpInterstitials(config->Interstitial.AdUnitId_Android);
    if (config->Rewarded.IsActive) SetUpRewardedAds(config->Rewarded.AdUnitId_Android);
  }
  // Reached without a configuration too, which is why TryShowRewardedAd tests for one as well.
  MarkInitialized();
}

void AdsSystem::SetUpInterstitials(const std::string& unit) {
  _adMediationSystem.SetDefaultInterstitialAdUnitId(unit);
  _adMediationSystem.LoadInterstitial();
  _subscriptions += _adMediationSystem.OnInterstitialAdHidden().Subscribe(
      [this](const std::string&, const AdInfo&) { _lastInterstitialAdTime = GameTime(); });
  _subscriptions +=
      _adMediationSystem.OnInterstitialAdRevenuePaid().Subscribe([](const std::string&, const AdInfo& info) {
        // The analytics system is looked up when revenue arrives, not at set-up.
        GetSystem<CustomAnalyticsSystem>().AdImpression({info.AdFormat, info.NetworkName, "AdMediation",
                                                         info.AdUnitIdentifier, "USD", info.Revenue,
                                                         info.Placement});
      });
}

void AdsSystem::SetUpRewardedAds(const std::string& unit) {
  _adMediationSystem.SetDefaultRewardedAdUnitId(unit);
  _adMediationSystem.LoadRewardedAd(unit);
  _subscriptions += _adMediationSystem.OnRewardedAdHidden().Subscribe(
      [this](const std::string&, const AdInfo&) { _lastRewardedAdTime = GameTime(); });
}

// Before the configuration is read, only the level is stored.
void AdsSystem::SetCurrentLevel(int maxLevelReached) {
  _playerLevel = maxLevelReached;
  if (_mediationAdsConfig && maxLevelReached >= _mediationAdsConfig->Interstitial.MinimumLevel)
    _reachedMinLevelForInterstitial = true;
}

void AdsSystem::TryShowRewardedAd() {
  if (!IsInitialized() || !_mediationAdsConfig) return;
  const AdFormatConfig& rewarded = _mediationAdsConfig->Rewarded;
  // Counted from the closing of the last ad, or from 0 before the first: with a ShowInterval of 60
  // and an ad hidden at 100, the next is due at 160.
  const bool isDue = GameTime() - _lastRewardedAdTime >= static_cast<double>(rewarded.ShowInterval);
  if (rewarded.IsActive && _playerLevel >= rewarded.MinimumLevel && isDue)
    _adMediationSystem.ShowRewardedAd(rewarded.AdUnitId_Android);
}

}  // namespace Tamsel
