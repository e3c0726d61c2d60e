/*
 * Starts the matching music once a scene has loaded, by wrapping the caller's completion step
 * before the base class takes over the load.
 */
#include "core/scenes/CustomSceneSystem.h"

#include "core/Constants.h"
#include "core/feedback/FeedbackSystem.h"

namespace Tamsel {

void CustomSceneSystem::LoadScene(const std::string& sceneName, LoadCallbacks callbacks, LoadSceneMode mode) {
  // A failed load never gets here, so it neither changes the music nor raises the event. The name
  // is copied because the load may outlast this call.
  callbacks.OnCompleted = [this, sceneName, callersStep = std::move(callbacks.OnCompleted)] {
    if (callersStep) callersStep();
    PlayMusicOf(sceneName);
    OnSceneLoaded(sceneName);
  };
  SceneSystem::LoadScene(sceneName, std::move(callbacks), mode);
}

void CustomSceneSystem::PlayMusicOf(const std::string& sceneName) {
  // Any other scene keeps the music that is playing.
  if (sceneName == Constants::SCENE_MAIN) _feedbackSystem.Play(AudioName::HomepageMusic);
  if (sceneName == Constants::SCENE_GAMEPLAY) _feedbackSystem.Play(AudioName::GameplayMusic);
}

}  // namespace Tamsel
