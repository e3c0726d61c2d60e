/*
 * Hands each change of scene to the engine's loader and follows it in a detached coroutine, which
 * turns the outcome into callbacks.
 */
#include "core/scenes/SceneSystem.h"

namespace Ostrel {

namespace {
// The callbacks are taken by value, so that they live on in the coroutine's frame after the caller
// has returned.
Task<> Report(Task<> change, SceneSystem::LoadCallbacks callbacks) {
  if (callbacks.OnProgress) callbacks.OnProgress(0);
  if (const auto error = co_await ErrorOf(change)) {
    if (!callbacks.OnFailed) std::rethrow_exception(error);
    callbacks.OnFailed(error);
    co_return;
  }
  if (callbacks.OnProgress) callbacks.OnProgress(1);
  if (callbacks.OnCompleted) callbacks.OnCompleted();
}
}  // namespace

void SceneSystem::LoadScene(const std::string& sceneName, LoadCallbacks callbacks, LoadSceneMode mode) {
  if (callbacks.OnStarted) callbacks.OnStarted();
  Report(SceneLoader::Current().Load(sceneName, mode), std::move(callbacks)).Detach();
}

void SceneSystem::UnloadScene(const std::string& sceneName, LoadCallbacks callbacks) {
  Report(SceneLoader::Current().Unload(sceneName), std::move(callbacks)).Detach();
}

}  // namespace Ostrel
