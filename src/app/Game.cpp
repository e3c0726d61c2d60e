/*
 * Puts one run together: the registry of components that templates may name, the platform, the
 * storage and the engine that uses them. The coordinator in the registry is given the platform,
 * and through it starts the services once its scene is loaded.
 */
#include "app/Game.h"

#include "app/startup/GameCoordinator.h"
#include "board/BoardComponents.h"
#include "classic/ClassicComponents.h"
#include "events/features/EventFeatureComponents.h"
#include "events/ui/EventsUiComponents.h"
#include "harness/HarnessComponents.h"
#include "harness/scenes/EffectScenes.h"
#include "home/HomeComponents.h"
#include "platform/engine/scene/SceneLoader.h"
#include "platform/engine/templates/ComponentRegistry.h"
#include "play/PlayComponents.h"
#include "tutorials/TutorialComponents.h"
#include "ui/UiComponents.h"

namespace Tamsel {

ComponentRegistry GameComponents(const GameOptions& options, GamePlatform* platform) {
  ComponentRegistry registry;
  RegisterUiComponents(registry);
  RegisterBoardComponents(registry);
  RegisterPlayComponents(registry);
  RegisterHomeComponents(registry);
  RegisterTutorialComponents(registry);
  Classic::RegisterClassicComponents(registry);
  RegisterEventsUiComponents(registry);
  RegisterCollectionComponents(registry);
  RegisterPiggyComponents(registry);
  RegisterQuestComponents(registry);
  RegisterHarnessComponents(registry);
  RegisterPassComponents(registry);
  RegisterLeagueComponents(registry);
  registry.Add<GameCoordinator>("GameCoordinator", options, platform);
  return registry;
}

// The platform gets the member `_options`, not the parameter, because it needs options that live
// as long as it does. The engine is built last and so destroyed first, while the platform that its
// coordinator points to still exists.
Game::Game(const GameOptions& options, const Engine::Options& engine, const Clock& clock, IAppLogger& log,
           uint64_t seed)
    : _options(options),
      _runtime(clock, log, seed),
      _platform(_options, clock),
      _storage(options.SaveFolder()),
      _engine(engine, GameComponents(options, &_platform)) {}

// The load is detached, so a caller cannot tell from the return that the scene is ready.
void Game::Start() {
  (_options.scene.empty() ? _engine.Scenes().Load(0) : EffectScenes::Begin(_options.scene)).Detach();
}

}  // namespace Tamsel
