// What lies outside the game in one run: the backend and the SDK layers. It outlives every service.
#pragma once

#include "app/GameOptions.h"
#include "platform/backend/transport/EmbeddedBackend.h"
#include "platform/sdk/PlatformSdks.h"

namespace Tamsel {

struct GamePlatform {
  /// Throws when another copy of the game is using the same data folder. The options must outlive it.
  GamePlatform(const GameOptions& options, const Clock& clock)
      : Backend(options.SaveFolder(), clock, *options.network, options.Catalogue()),
        Sdks(options.SaveFolder()) {}

  /// What the start-up asks of the saved game.
  ISaveHealth& SaveHealth() { return Backend; }

  EmbeddedBackend Backend;
  PlatformSdks Sdks;
};

}  // namespace Tamsel
