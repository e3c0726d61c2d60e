/*
 * Creates the console from its template and registers the two commands that open pages. The stage
 * is searched first, so calling this again adds neither a second console nor duplicate commands.
 */
#include "harness/commands/DeveloperConsole.h"

#include "harness/commands/ChaosProxyCommand.h"
#include "harness/commands/RuntimeDebugCommands.h"
#include "platform/engine/scene/Stage.h"

namespace Tamsel {

void InstallDeveloperConsole(DevelopmentEnvironment environment) {
  if (environment == DevelopmentEnvironment::Production || FindOnStage<DebugConsolePackage>()) return;
  auto& console = Stage::Current().Persistent().Instantiate<DebugConsolePackage>("harness/console/Console");
  console.AddCommand(std::make_shared<ChaosProxyCommand>());
  console.AddCommand(std::make_shared<RuntimeDebugCommands>());
}

}  // namespace Tamsel
