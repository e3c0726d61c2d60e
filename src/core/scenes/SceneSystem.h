// Loads scenes, and tells its caller how the load goes.
#pragma once

#include "core/InitializableSystem.h"
#include "platform/engine/scene/SceneLoader.h"

namespace Ostrel {

class SceneSystem : public InitializableSystem {
 public:
  /// Any may be left out.
  struct LoadCallbacks {
    std::function<void()> OnStarted;
    /// Given a fraction from 0 to 1.
    std::function<void(float)> OnProgress;
    std::function<void()> OnCompleted;
    /// Takes the failure in place of the log.
    std::function<void(std::exception_ptr)> OnFailed;
  };

  SceneSystem() : InitializableSystem("SceneSystem") {}

  /// Both return at once. One that fails is logged and never completes.
  virtual void LoadScene(const std::string& sceneName, LoadCallbacks callbacks,
                         LoadSceneMode mode = LoadSceneMode::Single);
  virtual void UnloadScene(const std::string& sceneName, LoadCallbacks callbacks);
};

}  // namespace Ostrel
