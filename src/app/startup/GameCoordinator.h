// The composition root: creates the services, starts the game once they are ready, and retries when offline.
#pragma once

#include "app/GameOptions.h"
#include "app/startup/LiveOpsIdentity.h"
#include "app/startup/ServerSignIn.h"
#include "app/startup/StartupSequence.h"
#include "app/startup/SystemsCoordinatorBase.h"

namespace Tamsel {

struct GamePlatform;

class GameCoordinator : public SystemsCoordinatorBase {
 public:
  /// `platform` outlives the coordinator. Without one, it stays idle.
  GameCoordinator(GameOptions options, GamePlatform* platform)
      : _options(std::move(options)), _platform(platform) {}

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnPause(bool paused) override;
  void OnQuit() override;

  Task<std::shared_ptr<SystemsContainer>> CreateSystemsAsync() override;
  void SystemsInitializeCompleted() override;
  void SystemsInitializeFailed(std::exception_ptr error) override;
  /// Once the player has answered `question`, or a while after it could not be asked.
  Task<> RetryWhenAsked(Task<> question, std::string popup);
  Task<> WaitUntilTheGameCanSave();

  GameOptions _options;
  GamePlatform* _platform;
  ServerSignIn _signIn;
  LiveOpsIdentity _identity;
  StartupSequence _startup{_identity};
  Subscription _connectivityLog;
};

}  // namespace Tamsel
