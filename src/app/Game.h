// One run of the game, from the first scene to the end. The window and the playtest driver both hold one.
#pragma once

#include "app/GameOptions.h"
#include "platform/base/Runtime.h"
#include "platform/engine/Engine.h"
#include "platform/storage/DeviceStorage.h"
#include "platform/storage/Files.h"

namespace Tamsel {

/// Every component of the game that a template may name.
ComponentRegistry GameComponents(const GameOptions& options);

class Game {
 public:
  /// Throws when another copy of the game is using the same data folder.
  Game(const GameOptions& options, const Engine::Options& engine, const Clock& clock, IAppLogger& log,
       uint64_t seed);

  /// Loads the first scene.
  void Start();

  Engine& GetEngine() { return _engine; }

 private:
  FolderLock _lock;
  Runtime _runtime;
  DeviceStorage _storage;
  Engine _engine;
};

}  // namespace Tamsel
