// The live-operations flags, read by the services that the game reads them with. The input holds one value
// for each flag below, in that order, apart by a zero byte; a flag beyond the input has no value. Every other
// flag asked for, such as a chunk of levels, has the value after those.
//
// No flag may stop the game: each is read, or logged and left at its local default.
#include "core/ads/MediationAdsConfig.h"
#include "core/store/AppUpdateSystem.h"
#include "fuzz/FuzzSupport.h"
#include "platform/backend/services/LiveOpsService.h"
#include "platform/base/Strings.h"
#include "platform/sdk/PlatformSdks.h"
#include "play/catalogue/LevelCatalogue.h"

using namespace Tamsel;

namespace {

constexpr const char* kFlags[] = {"LevelsVersion",      "ShuffledLevels", "AppStoreLinks",
                                  "MediationAdsConfig", "MinBuildNumber", "JellyBlockVariant"};
constexpr int kBuildNumber = 1;

Task<ServerSession> SignIn() {
  co_return ServerSession{
      .AuthToken = "fuzz.99999999999.token", .RefreshToken = "fuzz.99999999999.token", .UserId = "fuzz"};
}

struct Services {
  Fuzz::FlagsBackend backend;
  LiveOpsService liveOps{NullLog(), backend, {}, [](LiveOpsClient&) { return SignIn(); }};
  PlatformSdks sdks{Fuzz::Run::Current().dataDir.Path()};
  LevelSet shipped = LevelSet::ReadShipped();

  Services() { Fuzz::Run::Current().Finish(liveOps.InitializeAsync()); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::Run& run = Fuzz::Run::Current();
  run.Begin();
  static Services services;
  const auto parts = Split(Fuzz::TextOf(data, size), '\0');
  services.backend.values.clear();
  for (size_t flag = 0; flag < std::size(kFlags) && flag < parts.size(); ++flag)
    services.backend.values[kFlags[flag]] = parts[flag];
  services.backend.otherValue.reset();
  if (parts.size() > std::size(kFlags)) services.backend.otherValue = parts[std::size(kFlags)];

  Preferences().DeleteAll();
  LevelCatalogue catalogue(run.log, services.liveOps, kBuildNumber);
  catalogue.LoadLocalLevelsData(services.shipped);
  run.Finish(catalogue.GetLevelsLiveOpsData());
  Fuzz::Expect(!catalogue.Levels().LevelList.empty(), "the catalogue always holds levels");
  const int count = static_cast<int>(catalogue.Levels().LevelList.size());
  const auto& order = catalogue.ShuffledLevelsOrder();
  Fuzz::Expect(
      !order.empty() && std::ranges::all_of(order, [&](int level) { return level >= 1 && level <= count; }),
      "the rounds after the last level replay levels of the catalogue");
  if (catalogue.Levels().Version != services.shipped.Version) {
    LevelCatalogue relaunched(run.log, services.liveOps, kBuildNumber);
    relaunched.LoadLocalLevelsData(services.shipped);
    Fuzz::Expect(relaunched.Levels().LevelList == catalogue.Levels().LevelList,
                 "the next launch starts with the levels that were fetched");
  }

  AppUpdateSystem update(run.log, services.liveOps, services.sdks.AppStore, {"https://a", "https://b"});
  run.Finish(update.InitializeAsync());
  Fuzz::Expect(update.IsInitialized(), "the update service starts whatever its flag holds");

  if (const auto ads = services.backend.values.find("MediationAdsConfig");
      ads != services.backend.values.end()) {
    try {
      MediationAdsConfig::Parse(ads->second).ToString();
    } catch (const std::exception&) {
      // The ads service logs it and shows no ads.
    }
  }
  for (const char* number : {"MinBuildNumber", "JellyBlockVariant"}) {
    if (const auto value = services.backend.values.find(number); value != services.backend.values.end())
      ParseNumber<int32_t>(value->second);
  }
  return 0;
}
