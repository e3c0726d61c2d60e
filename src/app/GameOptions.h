// What one run of the game is told when it starts.
#pragma once

#include <string>

#include "platform/base/Namespaces.h"

namespace Tamsel {

struct GameOptions {
  std::string dataDir;
  /// Plays the older board mode in place of the jelly mode.
  bool classic = false;
  /// An effect scene to open in place of the game.
  std::string scene;
};

}  // namespace Tamsel
