// Puts the console, with the game's commands, on the stage.
#pragma once

#include "core/config/ConfigurationData.h"

namespace Tamsel {

/// Does nothing in production, or when the console is there already.
void InstallDeveloperConsole(DevelopmentEnvironment environment);

}  // namespace Tamsel
