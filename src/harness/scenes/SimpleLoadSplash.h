// A first scene that does nothing but go on to the start-up.
#pragma once

#include "harness/scenes/EffectScenes.h"
#include "platform/base/Log.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/SceneLoader.h"

namespace Tamsel {

class SimpleLoadSplash : public Component {
  void OnStart() override {
    EngineLog().Info("LW Scene 0 Loaded.");
    SceneLoader::Current().Load(EffectScenes::kStartUpScene).Detach();
  }
};

}  // namespace Tamsel
