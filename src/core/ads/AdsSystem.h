// The ads policy: reads its configuration from live operations, preloads ads and decides when one may show.
#pragma once

#include "core/InitializableSystem.h"
#include "core/ads/MediationAdsConfig.h"
#include "platform/base/Event.h"
#include "platform/base/Log.h"

namespace Ostrel {
class EnergyService;
class LiveOpsService;
}  // namespace Ostrel

namespace Tamsel {

class AdMediationSystem;

/// It counts as initialised once the mediation service has started, which the start-up does not wait for.
class AdsSystem : public InitializableSystem {
 public:
  AdsSystem(IAppLogger& logger, LiveOpsService& liveOpsService, AdMediationSystem& adMediationSystem,
            EnergyService& energiesSystem);

  void SetCurrentLevel(int maxLevelReached);
  /// Stays true once it is.
  bool ReachedMinLevelForInterstitial() const { return _reachedMinLevelForInterstitial; }

  /// The policy is never to interrupt the player, so this shows nothing.
  void TryShowInterstitialAd() {}
  void TryShowRewardedAd();

 private:
  Task<> Initialize() override;
  Task<> GetAdsLiveOpsData();
  Task<> SetUpAds();
  void SetUpInterstitials(const std::string& unit);
  void SetUpRewardedAds(const std::string& unit);

  IAppLogger& _logger;
  LiveOpsService& _liveOpsService;
  AdMediationSystem& _adMediationSystem;
  EnergyService& _energiesSystem;
  std::optional<MediationAdsConfig> _mediationAdsConfig;
  Task<> _setUp;
  bool _reachedMinLevelForInterstitial = false;
  int _playerLevel = 0;
  double _lastInterstitialAdTime = 0, _lastRewardedAdTime = 0;
  Subscriptions _subscriptions;
};

}  // namespace Tamsel
