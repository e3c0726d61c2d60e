// The ad-mediation SDK as a service: starts it, and loads and shows ads by format and unit.
#pragma once

#include "core/InitializableSystem.h"
#include "core/ads/AdFormatLoader.h"
#include "core/integrations/DescribeSystem.h"
#include "platform/sdk/ads/AdMediationSdk.h"

namespace Tamsel {

class AdMediationSystem : public InitializableSystem {
 public:
  /// The start-up waits no longer than this for the SDK, which may still start later.
  static constexpr std::chrono::milliseconds DefaultInitializeTime{100};
  using Unit = const std::string&;

  AdMediationSystem(IAppLogger& logger, AdMediationSdk& sdk, std::string sdkKey,
                    const IUserIdSource& userSystem, Unit defaultInterstitialAdUnitId = "",
                    Unit defaultRewardedAdUnitId = "",
                    std::chrono::milliseconds initializeTime = DefaultInitializeTime);

  // An empty unit stands for the format's default unit.
  void SetDefaultInterstitialAdUnitId(Unit unit) { _interstitial.SetDefaultUnit(unit); }
  bool IsInterstitialReady(Unit unit = "") const { return _interstitial.IsReady(unit); }
  void LoadInterstitial(Unit unit = "") { _interstitial.Load(unit); }
  void ShowInterstitial(Unit unit = "") { _interstitial.Show(unit); }
  Event<Unit, const AdInfo&>& OnInterstitialAdHidden() { return _interstitial.OnHidden; }
  Event<Unit, const AdInfo&>& OnInterstitialAdRevenuePaid() { return _interstitial.OnRevenuePaid; }

  void SetDefaultRewardedAdUnitId(Unit unit) { _rewarded.SetDefaultUnit(unit); }
  bool IsRewardedAdReady(Unit unit = "") const { return _rewarded.IsReady(unit); }
  void LoadRewardedAd(Unit unit = "") { _rewarded.Load(unit); }
  void ShowRewardedAd(Unit unit = "") { _rewarded.Show(unit); }
  Event<Unit, const AdInfo&>& OnRewardedAdHidden() { return _rewarded.OnHidden; }
  /// These two are kept with the rest of the rewarded ads' events, though nothing subscribes to them.
  Event<Unit, const AdInfo&>& OnRewardedAdRevenuePaid() { return _rewarded.OnRevenuePaid; }
  Event<Unit, const AdReward&, const AdInfo&>& OnRewardedAdReceivedReward() {
    return _rewarded.OnReceivedReward;
  }

  std::string ToString() const {
    return DescribeSystem(*this) + ", InitializeTime: " + std::to_string(_initializeTime.count()) + " ms";
  }

 private:
  Task<> Initialize() override;
  Task<> StartSdk();

  IAppLogger& _logger;
  AdMediationSdk& _sdk;
  std::string _sdkKey;
  const IUserIdSource& _userSystem;
  std::chrono::milliseconds _initializeTime;
  AdFormatLoader _interstitial;
  AdFormatLoader _rewarded;
  Task<> _starting;
};

}  // namespace Tamsel
