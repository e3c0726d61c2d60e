#include "app/startup/GameCoordinator.h"

#include "app/GamePlatform.h"
#include "app/startup/ServiceFactory.h"
#include "app/startup/StartupPrompts.h"
#include "core/Constants.h"
#include "core/config/ResourcesSystem.h"
#include "core/notifications/MobileNotificationsSystem.h"
#include "core/time/FpsTracker.h"
#include "events/model/EventsSystem.h"
#include "harness/commands/DeveloperConsole.h"
#include "harness/scenes/EffectScenes.h"
#include "platform/backend/BackendErrors.h"
#include "platform/backend/system/ConnectivityMonitor.h"
#include "platform/base/Runtime.h"
#include "platform/engine/AppEnvironment.h"
#include "platform/engine/scene/SceneLoader.h"
#include "platform/storage/DeviceStorage.h"
#include "platform/storage/Files.h"

namespace Tamsel {

namespace {
constexpr int kTargetFrameRate = 60;
constexpr float kServerProbeSeconds = 60;
constexpr int kServerProbeRetries = 4;
/// Stands in for the player's pause when there is no popup to answer. Not a retry policy: the start is made
/// again once each time the player, or this pause, asks.
constexpr float kUnaskedRetrySeconds = 5;
}  // namespace

void GameCoordinator::OnCreate() {
  SetEnabled(_platform != nullptr);
  if (_platform) SystemsCoordinatorBase::OnCreate();
}

Task<std::shared_ptr<SystemsContainer>> GameCoordinator::CreateSystemsAsync() {
  AppEnvironment::Current().TargetFrameRate = kTargetFrameRate;

  const auto serverProbe = std::make_shared<GameServerProbe>(kServerProbeSeconds, kServerProbeRetries);
  const auto monitor = std::make_shared<ConnectivityMonitor>(std::vector<std::shared_ptr<ConnectivityProbe>>{
      std::make_shared<ReachabilityProbe>([&backend = _platform->Backend] { return backend.IsReachable(); }),
      serverProbe, std::make_shared<ForcedProbe>(true)});
  _connectivityLog = monitor->OnConnectivityChanged.Subscribe(
      [](bool online) { EngineLog().Info("Network is online: {0}", online ? "True" : "False"); });

  // The first look at the saved game runs off the frame while the configuration is read.
  const Task<bool> canSave = _platform->SaveHealth().CanSave();
  const auto systems = std::make_shared<SystemsContainer>("MainSystem", EngineLog(), monitor);
  // Creating the other services takes the configuration.
  co_await systems->Emplace<ResourcesSystem>(systems->Logger(), _options.environment).InitializeAsync();
  CreateServices({*systems, _options, *_platform, _signIn, _identity, serverProbe});
  InstallDeveloperConsole(GetSystem<ResourcesSystem>().ConfigurationData().ActiveEnvironment);
  co_await WaitUntilTheGameCanSave(canSave);
  co_return systems;
}

Task<> GameCoordinator::WaitUntilTheGameCanSave(std::optional<Task<bool>> firstLook) {
  // Playing on would show what could not be read, and lose all that was won.
  while (const auto folder = co_await FolderThatTakesNoWrites(std::exchange(firstLook, std::nullopt))) {
    EngineLog().Error("[Backend] The saved game in {0} cannot be written.", *folder);
    co_await AskToLetTheGameSave(*folder);
  }
}

Task<std::optional<std::string>> GameCoordinator::FolderThatTakesNoWrites(
    std::optional<Task<bool>> look) const {
  ISaveHealth& save = _platform->SaveHealth();
  if (!co_await (look ? *look : save.CanSave())) co_return save.SaveLocation();
  if (const DeviceStorage& device = DeviceStorage::Current(); !device.TakesWrites())
    co_return device.Folder();
  co_return std::nullopt;
}

Task<> GameCoordinator::AskUntilTheGameCanSave(std::string folder) {
  // The write that failed may go through now, so the player is asked once whatever the checks say.
  co_await AskToLetTheGameSave(std::move(folder));
  co_await WaitUntilTheGameCanSave();
}

void GameCoordinator::SystemsInitializeCompleted() {
  if (EffectScenes::ReplacesGame(_options.scene)) {
    SceneLoader::Current().Load(_options.scene).Detach();
  } else {
    _startup.Run(&_platform->SaveHealth()).Detach();
  }
}

Task<std::optional<std::string>> GameCoordinator::RefusedFolder(std::exception_ptr error) const {
  if (auto folder = FolderOfRefusal(error)) co_return folder;
  co_return co_await FolderThatTakesNoWrites();
}

std::optional<std::string> GameCoordinator::FolderOfRefusal(const std::exception_ptr& error) const {
  for (auto cause = error; cause; cause = InnerOf(cause)) {
    try {
      std::rethrow_exception(cause);
    } catch (const FileError& refused) {
      return refused.Folder();
    } catch (const StorageError&) {
      return _platform->SaveHealth().SaveLocation();
    } catch (...) {  // NOLINT(bugprone-empty-catch): its inner error may be one.
    }
  }
  return std::nullopt;
}

void GameCoordinator::SystemsInitializeFailed(std::exception_ptr error) {
  EngineLog().Error("Failed to initialize systems, error: {0}", Describe(error));
  ReportException(error);
  if (Constants::IsNetworkException(error)) {
    RetryWhenAsked(AskToTryAgain(), "connection lost popup").Detach();
  } else {
    AskToMendARefusal(error).Detach();
  }
}

Task<> GameCoordinator::AskToMendARefusal(std::exception_ptr error) {
  if (const auto folder = co_await RefusedFolder(error)) {
    // A disk that refused a write after the check, as one that filled or failed: the player can mend it.
    EngineLog().Error("[Backend] The saved game in {0} cannot be written.", *folder);
    co_await RetryWhenAsked(AskUntilTheGameCanSave(*folder), "cannot save popup");
  } else if (Is<ServerError>(error) || Is<UnavailableError>(error)) {
    // The backend could not give the sign-in or the progress, as from a damaged record: playing on would
    // show what was not read, and the player could not tell a wait from a hang.
    co_await RetryWhenAsked(AskToTryAgainAfterAnError(), "error popup");
  }
}

Task<> GameCoordinator::RetryWhenAsked(Task<> question, std::string popup) {
  if (const auto error = co_await ErrorOf(question)) {
    EngineLog().Error("Error displaying {0}: {1}", popup, Describe(error));
    co_await IdleDelay(kUnaskedRetrySeconds);
  }
  InitializeSystems().Detach();
}

// What the disk refused while the game ran is written when it may be the last chance: the system may end a
// game in the background.
void GameCoordinator::OnPause(bool paused) {
  SystemsCoordinatorBase::OnPause(paused);
  if (paused && _platform) Preferences().Save();
}

void GameCoordinator::OnQuit() {
  SystemsCoordinatorBase::OnQuit();
  if (_platform) Preferences().Save();
}

void GameCoordinator::OnUpdate() {
  if (auto* events = Systems().Find<EventsSystem>()) events->OnUpdate();
  if (auto* notifications = Systems().Find<MobileNotificationsSystem>()) notifications->OnUpdate();
  if (auto* fps = Systems().Find<FpsTracker>()) fps->OnUpdate(DeltaTime());
}

}  // namespace Tamsel
