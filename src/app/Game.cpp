#include "app/Game.h"

#include "platform/engine/scene/SceneLoader.h"
#include "platform/engine/templates/ComponentRegistry.h"
#include "play/PlayComponents.h"
#include "ui/UiComponents.h"

namespace Tamsel {

ComponentRegistry GameComponents([[maybe_unused]] const GameOptions& options) {
  ComponentRegistry registry;
  RegisterUiComponents(registry);
  RegisterPlayComponents(registry);
  return registry;
}

Game::Game(const GameOptions& options, const Engine::Options& engine, const Clock& clock, IAppLogger& log,
           uint64_t seed)
    : _lock(options.dataDir),
      _runtime(clock, log, seed, options.dataDir),
      _storage(options.dataDir),
      _engine(engine, GameComponents(options)) {}

void Game::Start() { _engine.Scenes().Load(0).Detach(); }

}  // namespace Tamsel
