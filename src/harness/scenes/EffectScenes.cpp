/*
 * Loads the start-up scene first for scenes that need the services; the splash loads directly.
 */
#include "harness/scenes/EffectScenes.h"

#include "platform/engine/scene/SceneLoader.h"

namespace Tamsel {

Task<> EffectScenes::Begin(const std::string& scene) {
  auto& scenes = SceneLoader::Current();
  return ReplacesGame(scene) ? scenes.Load(kStartUpScene) : scenes.Load(scene);
}

}  // namespace Tamsel
