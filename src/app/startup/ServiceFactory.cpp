/*
 * Creates the game's services in one pass and puts them in the systems container. The order is the
 * order of need: each step fetches what earlier steps added with `GetSystem` and hands it to the
 * new services' constructors. The configuration must already be loaded, since hosts, keys and
 * store links are read from it. The classic flag decides which levels and which gameplay service
 * the run gets.
 */
#include "app/startup/ServiceFactory.h"

#include "app/GamePlatform.h"
#include "app/startup/LiveOpsIdentity.h"
#include "app/startup/ServerSignIn.h"
#include "classic/level/GameplaySystem.h"
#include "core/ads/AdMediationSystem.h"
#include "core/ads/AdsSystem.h"
#include "core/analytics/CustomAnalyticsSystem.h"
#include "core/config/ResourcesSystem.h"
#include "core/feedback/FeedbackSystem.h"
#include "core/integrations/AppServicesSystem.h"
#include "core/integrations/AttributionSystem.h"
#include "core/integrations/GameTelemetrySystem.h"
#include "core/integrations/SessionRecordingSystem.h"
#include "core/integrations/SocialSystem.h"
#include "core/notifications/MobileNotificationsSystem.h"
#include "core/scenes/CustomSceneSystem.h"
#include "core/storage/PrefsLocalStorage.h"
#include "core/store/AppUpdateSystem.h"
#include "core/store/HoldingsCatchUp.h"
#include "core/store/InAppReviewSystem.h"
#include "core/time/FpsTracker.h"
#include "events/model/EventsSystem.h"
#include "platform/backend/services/AchievementService.h"
#include "platform/backend/services/EconomyService.h"
#include "platform/backend/services/EnergyService.h"
#include "platform/backend/services/EventLeaderboardService.h"
#include "platform/backend/services/GameServerService.h"
#include "platform/backend/services/InventoryService.h"
#include "platform/backend/services/LeaderboardService.h"
#include "platform/backend/services/LiveOpsService.h"
#include "platform/backend/services/StatsService.h"
#include "platform/backend/services/TutorialProgressService.h"
#include "platform/backend/system/SystemsContainer.h"
#include "platform/engine/AppEnvironment.h"
#include "platform/engine/scene/Stage.h"
#include "play/catalogue/LevelsSystem.h"
#include "play/service/JellyGameplaySystem.h"
#include "ui/UISystem.h"

namespace Tamsel {

namespace {

LevelSet ReadClassicLevels() { return {.Version = 1, .LevelList = Classic::LevelData::ReadShippedTexts()}; }

// The parsed level is dropped: the only answer this check can give is an exception from `Parse`.
void CheckJellyLevel(std::string_view text) { LevelData::Parse(text); }

void CheckClassicLevel(std::string_view text) {
  // Loaded at the first check and kept for the rest of the run, so a jelly run never loads the
  // shapes.
  static const Classic::GamePieceShapes shapes = Classic::GamePieceShapes::Load();
  Classic::LevelData::Parse(text, shapes);
}

// Inherits the ingredients so that `systems`, `options`, `platform` and the rest can be named
// directly in each step.
class ServiceFactory : ServiceIngredients {
 public:
  explicit ServiceFactory(const ServiceIngredients& ingredients) : ServiceIngredients(ingredients) {}

  void AddAll() {
    // The UI system belongs to the first scene and is not created here. Without it the start fails
    // before any service is added.
    auto* ui = FindOnStage<UISystem>();
    if (!ui) throw InvalidOperationError("The first scene has no UISystem.");
    ui->Setup(_logger);

    // Moving a step up can break it: analytics needs the device services and the game server, live
    // events need the inventory and the notifications, and gameplay needs the stats, the energy
    // and the ads' mediation.
    AddDeviceServices();
    AddGameServer();
    AddAnalytics();
    AddPlayerState();
    AddNotificationsAndStore();
    AddLiveEvents();
    AddGameplay(*ui);
    // The UI joins the container last, which is why `AddGameplay` is handed it as an argument.
    systems.Add(*ui);
  }

 private:
  void AddDeviceServices() {
    Add<FeedbackSystem>().Setup(_logger, FeedbackDataSO::Load());
    // The callback is bound to a pointer, so `identity` must live as long as this service may
    // deliver a token.
    Add<AppServicesSystem>(_logger, _sdks.AppServices,
                           std::bind_front(&LiveOpsIdentity::SendPushToken, &identity));
    Add<SessionRecordingSystem>(_sdks.SessionRecording, _environment.SessionRecordingSdkKey);
    Add<CustomSceneSystem>(GetSystem<FeedbackSystem>());
    Add<FpsTracker>();
  }

  void AddGameServer() {
    const ServerEndpoint endpoint{_environment.Scheme, _environment.Host, _environment.Port,
                                  _environment.Key};
    auto& server = Add<GameServerService>(_logger, platform.Backend, endpoint,
                                          std::bind_front(&ServerSignIn::Authorize, &signIn), serverProbe);
    // `Authorize` builds its storage keys from the configuration that `Attach` sets, so this must
    // run before the first sign-in. It cannot come earlier, because the client belongs to the
    // service just created.
    signIn.Attach(server.Client(), _configuration);
    Add<TutorialProgressService>(_logger, server);
    Add<LeaderboardService>(server);
    Add<EventLeaderboardService>(server);
  }

  void AddAnalytics() {
    const auto& user = GetSystem<GameServerService>();
    Add<SocialSystem>(_sdks.Social);
    auto& telemetry = Add<GameTelemetrySystem>(NullLog(), _sdks.Telemetry);
    auto& attribution = Add<AttributionSystem>(user, NullLog(), _sdks.Attribution, AttributionSettings());
    const ServerEndpoint endpoint{"https", _environment.LiveOpsHost, _environment.LiveOpsPort,
                                  _environment.LiveOpsApiKey};
    // `Authorize` is static here, so unlike the game server's sign-in it needs no object bound to
    // it.
    auto& liveOps = Add<LiveOpsService>(_logger, platform.Backend, endpoint, &LiveOpsIdentity::Authorize);
    Add<AdMediationSystem>(_logger, _sdks.AdMediation, _environment.AdMediationSdkKey, user);
    Add<CustomAnalyticsSystem>(liveOps, GetSystem<AppServicesSystem>(), telemetry, attribution, _logger);
  }

  void AddPlayerState() {
    auto& server = GetSystem<GameServerService>();
    auto& economy = Add<EconomyService>(_logger, server);
    auto& inventory = Add<InventoryService>(_logger, server);
    auto& energies = Add<EnergyService>(_logger, server);
    Add<StatsService>(_logger, server);
    // Comes after the three holdings, which it takes by reference along with the container's
    // connectivity monitor.
    Add<HoldingsCatchUp>(_logger, economy, inventory, energies, systems.Connectivity());
  }

  void AddNotificationsAndStore() {
    Add<MobileNotificationsSystem>(_logger, _sdks.Notifications,
                                   std::make_shared<PrefsLocalStorage>(/*autoSave=*/false),
                                   MobileNotificationsSystem::OperatingMode::QueueClearAndReschedule,
                                   /*enableNotifications=*/true, /*autoBadging=*/true);
    Add<InAppReviewSystem>(NullLog(), _sdks.AppStore);
    Add<AppUpdateSystem>(
        NullLog(), GetSystem<LiveOpsService>(), _sdks.AppStore,
        AppUpdateSystem::AppStoreLinks{_configuration.IosStoreUrl, _configuration.AndroidStoreUrl});
  }

  void AddLiveEvents() {
    auto& server = GetSystem<GameServerService>();
    auto& achievements = Add<AchievementService>(_logger, server);
    Add<EventsSystem>(_logger, achievements, server, GetSystem<InventoryService>(),
                      GetSystem<EventLeaderboardService>(), GetSystem<MobileNotificationsSystem>());
  }

  void AddGameplay(UISystem& ui) {
    // The reader and the checker passed below must follow the same flag, since each mode's check
    // parses its own level format. The jelly reader captures a copy of the folder's name, so it
    // does not depend on `options` when it is called.
    std::function<LevelSet()> readShipped = ReadClassicLevels;
    if (!options.classic)
      readShipped = [folder = options.jellyLevels] { return LevelSet::ReadShippedFrom(folder); };
    Add<LevelsSystem>(_logger, GetSystem<StatsService>(), GetSystem<LiveOpsService>(),
                      _configuration.BuildNumber, std::move(readShipped),
                      options.classic ? CheckClassicLevel : CheckJellyLevel);
    Add<AdsSystem>(_logger, GetSystem<LiveOpsService>(), GetSystem<AdMediationSystem>(),
                   GetSystem<EnergyService>());
    // A run has just one of the two gameplay services, so code shared by both modes cannot count
    // on either.
    if (options.classic) {
      Add<Classic::GameplaySystem>(_logger, ui);
    } else {
      Add<JellyGameplaySystem>(_logger, ui);
    }
  }

  // Every platform but Android takes the iOS token, and every environment but Production the
  // sandbox. A QA run on Android thus gets the Android token, the sandbox and verbose logging.
  AttributionConfig AttributionSettings() const {
    const bool onAndroid = AppEnvironment::Current().PlatformName == "Android";
    const bool inProduction = _configuration.ActiveEnvironment == DevelopmentEnvironment::Production;
    return {
        .AppToken = onAndroid ? _environment.AttributionAppTokenAndroid : _environment.AttributionAppTokeniOS,
        .Environment = inProduction ? AttributionEnvironment::Production : AttributionEnvironment::Sandbox,
        .LogLevel = inProduction ? AttributionLogLevel::Info : AttributionLogLevel::Verbose,
        .LaunchDeferredDeepLink = true};
  }

  // The container makes and holds the service; the reference returned lets a step pass it straight
  // on to the next one.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return systems.Emplace<T>(std::forward<Args>(args)...);
  }

  // These are initialized in the order of declaration, after the inherited ingredients:
  // `_environment` reads `_configuration`, so it has to stay below it.
  IAppLogger& _logger = systems.Logger();
  PlatformSdks& _sdks = platform.Sdks;
  const ConfigurationData& _configuration = GetSystem<ResourcesSystem>().ConfigurationData();
  const Environment& _environment = _configuration.GetActiveEnvironment();
};

}  // namespace

// The factory lives only for this call, so a service may keep references to what the factory
// refers to, but not to the factory itself.
void CreateServices(const ServiceIngredients& ingredients) { ServiceFactory(ingredients).AddAll(); }

}  // namespace Tamsel
