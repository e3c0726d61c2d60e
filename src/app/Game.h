// One run of the game, from the first scene to the end. The window and the playtest driver both hold one.
#pragma once

#include "app/GameOptions.h"
#include "app/GamePlatform.h"
#include "platform/base/Runtime.h"
#include "platform/engine/Engine.h"
#include "platform/storage/DeviceStorage.h"

namespace Tamsel {

/// Every component of the game that a template may name. Without a platform no services are started.
ComponentRegistry GameComponents(const GameOptions& options, GamePlatform* platform = nullptr);

class Game {
 public:
  /// Throws when another copy of the game is using the same data folder.
  Game(const GameOptions& options, const Engine::Options& engine, const Clock& clock, IAppLogger& log,
       uint64_t seed);

  /// Loads the first scene.
  void Start();

  Engine& GetEngine() { return _engine; }
  GamePlatform& Platform() { return _platform; }

 private:
  GameOptions _options;
  Runtime _runtime;
  /// Locks the data folder, so it comes before whatever else writes there.
  GamePlatform _platform;
  DeviceStorage _storage;
  Engine _engine;
};

}  // namespace Tamsel
