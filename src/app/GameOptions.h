// What one run of the game is told when it starts.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/config/ConfigurationData.h"
#include "platform/backend/server/CatalogueFolders.h"
#include "platform/backend/transport/NetworkConditions.h"

namespace Tamsel {

struct GameOptions {
  /// The classic mode saves apart, since it writes the same stats as the jelly mode.
  std::string SaveFolder() const { return classic ? dataDir + "/classic" : dataDir; }
  CatalogueFolders Catalogue() const {
    return classic ? CatalogueFolders{"backend", "backend/classic"} : DefaultCatalogue();
  }

  std::string dataDir;
  /// Plays the older board mode in place of the jelly mode.
  bool classic = false;
  /// The folder of the jelly mode's own levels: one of the assets, or an absolute path.
  std::string jellyLevels = "JellyLevels";
  /// An effect scene to open in place of the game.
  std::string scene;
  /// Stands in for the environment that the configuration names.
  std::optional<DevelopmentEnvironment> environment;
  /// The line to the backend. The playtest driver keeps hold of it, to cut it.
  std::shared_ptr<NetworkConditions> network = std::make_shared<NetworkConditions>();
};

}  // namespace Tamsel
