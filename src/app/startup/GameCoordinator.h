// The composition root: creates the services, starts the game once they are ready, and retries when offline.
#pragma once

#include <optional>
#include <string>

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
  /// Asks the player to mend the folder where a write was refused, while a check finds one. The first check
  /// may be one under way.
  Task<> WaitUntilTheGameCanSave(std::optional<Task<bool>> firstLook = std::nullopt);
  /// Asks the player to mend `folder`, where a write was refused, and then waits as above.
  Task<> AskUntilTheGameCanSave(std::string folder);
  /// The saved game's folder or the device's, whichever takes no writes now; none when both do. `look` is a
  /// look at the saved game under way, if any.
  Task<std::optional<std::string>> FolderThatTakesNoWrites(
      std::optional<Task<bool>> look = std::nullopt) const;
  /// Where the disk refused the write that `error` tells of, or what the checks find; none when the
  /// failure had another cause.
  Task<std::optional<std::string>> RefusedFolder(std::exception_ptr error) const;
  /// Where the disk refused the write that `error` tells of, as its errors name it.
  std::optional<std::string> FolderOfRefusal(const std::exception_ptr& error) const;
  /// Asks the player to mend the folder where the disk refused what `error` tells of, if it did, or to try
  /// again when the backend failed otherwise.
  Task<> AskToMendARefusal(std::exception_ptr error);

  GameOptions _options;
  GamePlatform* _platform;
  ServerSignIn _signIn;
  LiveOpsIdentity _identity;
  StartupSequence _startup{_identity};
  Subscription _connectivityLog;
};

}  // namespace Tamsel
