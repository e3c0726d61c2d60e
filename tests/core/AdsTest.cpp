/*
 * Runs the ad systems against a simulated mediation SDK and a test backend, in game time that the
 * tests advance with RunFor. The fixture puts a JSON text into a flag, then initialises mediation
 * and after it the ads system that uses it. Tests set the SDK's conditions before Start where they
 * concern start-up or the first load, then call the show methods and read the outcome from the
 * journal, the log and the backend's event list.
 */
#include "core/ads/AdMediationSystem.h"
#include "core/ads/AdsSystem.h"
#include "support/CoreServicesFixture.h"

namespace Tamsel {
namespace {

using namespace testing;

// The two minimum levels differ (6 and 4), so a test can tell which limit was at work.
constexpr char kConfig[] =
    R"({"Interstitial": {"AdUnitId_Android": "inter", "IsActive": true, "MinimumLevel": 6},
  "Rewarded": {"AdUnitId_Android": "video", "IsActive": true, "ShowInterval": 3, "MinimumLevel": 4}})";

struct AdsTest : CoreServicesFixture {
  void Start(const std::string& config) {
    backend.admin.SetFlag("MediationAdsConfig", config);
    Await(mediation.InitializeAsync());
    Await(ads.InitializeAsync());
  }

  // Must stay above `ads`, whose initialiser takes this reference; members are initialised in the
  // order they are declared.
  AdMediationSystem& mediation =
      systems.Emplace<AdMediationSystem>(log, sdks.AdMediation, "secret", backend.server);
  AdsSystem& ads = systems.Emplace<AdsSystem>(log, backend.liveOps, mediation, backend.energy);
};

TEST_F(AdsTest, ASlowSdkIsNotWaitedForAndIsSetUpWhenItStarts) {
  sdks.AdMediation.Conditions.StartSeconds = 2;
  Start(kConfig);
  // The SDK needs 2 seconds, yet Start returns within the first one, so the wait for it is
  // bounded. The 2.1 seconds below then take the clock past its start.
  EXPECT_LT(GameTime(), 1);
  EXPECT_FALSE(ads.IsInitialized());
  RunFor(2.1f);
  EXPECT_TRUE(ads.IsInitialized() && mediation.IsInterstitialReady() && mediation.IsRewardedAdReady());
}

TEST_F(AdsTest, FailedLoadsAreRetriedEverMoreSlowly) {
  sdks.AdMediation.Interstitial.Conditions.HasAds = false;
  std::vector<double> failures;
  // Subscribed before Start, so that the first failed load is recorded too.
  const auto listening =
      sdks.AdMediation.Interstitial.OnLoadFailed.Subscribe([&](auto&) { failures.push_back(GameTime()); });
  Start(kConfig);
  RunFor(200);
  std::vector<long> waits;
  for (size_t i = 1; i < failures.size(); ++i) waits.push_back(std::lround(failures[i] - failures[i - 1]));
  // The wait doubles from 2 up to a ceiling of 64. These seven gaps add up to 190 seconds, so an
  // eighth one of 64 falls outside the 200 that are run.
  EXPECT_THAT(waits, ElementsAre(2, 4, 8, 16, 32, 64, 64));
  mediation.ShowInterstitial();
  EXPECT_EQ(log.warnings.back(), "Interstitial ad is not ready.");
}

TEST_F(AdsTest, RewardedAdsObeyLevelAndIntervalAndInterstitialsNeverShow) {
  Start(kConfig);
  const auto showsAt = [&](int level, float wait) {
    RunFor(wait);
    // Counted after the wait, so the difference holds just what the two calls below write.
    const size_t before = Journal("AdMediation show").size();
    ads.SetCurrentLevel(level);
    ads.TryShowInterstitialAd();
    ads.TryShowRewardedAd();
    return Journal("AdMediation show").size() - before;
  };
  // The 4 seconds waited exceed the interval of 3, so it is the level, 3 against 4, that blocks
  // the ad.
  EXPECT_EQ(showsAt(3, 4), 0);
  EXPECT_EQ(showsAt(4, 0), 1);
  EXPECT_FALSE(ads.ReachedMinLevelForInterstitial());
  // Level 6 is enough for both kinds, but just 2 seconds have passed since the last rewarded ad,
  // and the interstitial call writes nothing either. Another 2 make 4, and the next call shows one
  // ad.
  EXPECT_EQ(showsAt(6, 2), 0);
  EXPECT_EQ(showsAt(5, 2), 1);
  EXPECT_TRUE(ads.ReachedMinLevelForInterstitial());
}

TEST_F(AdsTest, InterstitialRevenueReachesEveryService) {
  sdks.AdMediation.Interstitial.Conditions.Revenue = 0.25;
  Start(kConfig);
  // Gives the simulated load time to finish; the second run does the same for the show and its
  // revenue callbacks.
  RunFor(0.1f);
  mediation.ShowInterstitial();
  RunFor(0.1f);
  EXPECT_THAT(
      Journal(),
      IsSupersetOf(
          {R"(Telemetry adRevenue inter {"network":"House","revenue":0.25})",
           R"(AppServices event ad_impression {"ad_format":"INTER","ad_source":"House","ad_platform":"AdMediation",)"
           R"("ad_unit_name":"inter","currency":"USD","value":"0.25","placement":""})",
           R"(Attribution adRevenue ad_mediation_sdk {"revenue":0.25,"currency":"USD","network":"House",)"
           R"("unit":"inter","placement":""})"}));
  const auto event = backend.admin.LiveOpsEvents().at(0);
  EXPECT_EQ(event.Name + " " + event.Value + " " + event.Metadata.at("adSource"), "adImpression inter House");
  // Ready again after a show, so the next ad has been loaded without a call from here.
  EXPECT_TRUE(mediation.IsInterstitialReady());
}

TEST_F(AdsTest, RunsWithoutAReadableConfiguration) {
  Start("{broken");
  // Level 99 is far above the usual minimums, so the false below comes from the lack of a
  // configuration.
  ads.SetCurrentLevel(99);
  ads.TryShowRewardedAd();
  mediation.LoadRewardedAd();
  EXPECT_TRUE(ads.IsInitialized());
  EXPECT_FALSE(ads.ReachedMinLevelForInterstitial());
  EXPECT_THAT(log.errors,
              ElementsAre(StartsWith("Failed to get ads config"), "No default rewarded ad unit ID set."));
}

TEST_F(AdsTest, TheMediationServiceTakesDefaultUnitsAndALongerWaitAndKeepsItsKeyToItself) {
  sdks.AdMediation.Conditions.StartSeconds = 0.5f;
  AdMediationSystem patient(log, sdks.AdMediation, "secret", backend.server, "unit", "",
                            std::chrono::seconds(1));
  Await(patient.InitializeAsync());
  // The time reported is the whole second of waiting given to the constructor, not the 0.5 the SDK
  // needs. Comparing the full text also proves that the key is not part of it.
  EXPECT_EQ(patient.ToString(), "IsInitialized: True, Name: AdMediationSystem, InitializeTime: 1000 ms");
  patient.LoadInterstitial();
  patient.LoadRewardedAd();
  RunFor(1);
  EXPECT_TRUE(patient.IsInterstitialReady("unit"));
  EXPECT_THAT(log.errors, ElementsAre("No default rewarded ad unit ID set."));
}

}  // namespace
}  // namespace Tamsel
