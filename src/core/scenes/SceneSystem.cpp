#include "core/scenes/SceneSystem.h"

#include "platform/engine/scene/SceneLoader.h"

namespace Ostrel {

namespace {
Task<> Load(std::string sceneName, SceneSystem::LoadCallbacks callbacks) {
  if (callbacks.OnStarted) callbacks.OnStarted();
  const Task<> loading = SceneLoader::Current().Load(std::move(sceneName));
  if (callbacks.OnProgress) callbacks.OnProgress(0);
  if (const auto error = co_await ErrorOf(loading)) {
    if (!callbacks.OnFailed) std::rethrow_exception(error);
    callbacks.OnFailed(error);
    co_return;
  }
  if (callbacks.OnProgress) callbacks.OnProgress(1);
  if (callbacks.OnCompleted) callbacks.OnCompleted();
}
}  // namespace

void SceneSystem::LoadScene(const std::string& sceneName, LoadCallbacks callbacks) {
  Load(sceneName, std::move(callbacks)).Detach();
}

}  // namespace Ostrel
