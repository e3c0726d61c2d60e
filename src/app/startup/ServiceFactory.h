// Creates the game's services. The order in which they are added is the order in which they initialise.
#pragma once

#include <memory>

#include "app/GameOptions.h"

namespace Ostrel {
class GameServerProbe;
class SystemsContainer;
}  // namespace Ostrel

namespace Tamsel {

class LiveOpsIdentity;
class ServerSignIn;
struct GamePlatform;

struct ServiceIngredients {
  /// Holds an initialised `ResourcesSystem` already.
  SystemsContainer& systems;
  const GameOptions& options;
  GamePlatform& platform;
  ServerSignIn& signIn;
  LiveOpsIdentity& identity;
  std::shared_ptr<GameServerProbe> serverProbe;
};

void CreateServices(const ServiceIngredients& ingredients);

}  // namespace Tamsel
