// The ad-mediation SDK: interstitial and rewarded ads.
#pragma once

#include "platform/sdk/ads/AdChannel.h"

namespace Ostrel {

class AdMediationSdk : JournaledSdk {
 public:
  struct Settings {
    std::string SdkKey;
    std::string UserId;
    bool VerboseLogging = false;
  };

  /// What the device answers.
  struct Device {
    float StartSeconds = 0;
  };

  explicit AdMediationSdk(SdkJournal& journal)
      : JournaledSdk(journal, "AdMediation"),
        Interstitial(journal, "INTER"),
        Rewarded(journal, "REWARDED", AdReward{"reward", 1}) {}

  /// Whether the SDK started, which it does not without a key.
  Task<bool> StartAsync(Settings settings) {
    Record("start", settings.UserId, {{"verboseLogging", settings.VerboseLogging}});
    co_await Delay(Conditions.StartSeconds);
    co_return !settings.SdkKey.empty();
  }

  AdChannel Interstitial;
  AdChannel Rewarded;
  Device Conditions;
};

}  // namespace Ostrel
