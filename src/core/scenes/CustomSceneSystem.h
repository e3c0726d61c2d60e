// The game's scene service: every change of scene goes through it, and it changes the music to match.
#pragma once

#include "core/scenes/SceneSystem.h"
#include "platform/base/Event.h"

namespace Ostrel {
class FeedbackSystem;
}

namespace Tamsel {

class CustomSceneSystem : public SceneSystem {
 public:
  explicit CustomSceneSystem(FeedbackSystem& feedbackSystem) : _feedbackSystem(feedbackSystem) {}

  /// The caller's `OnCompleted` runs first, then the music starts, then `OnSceneLoaded` is raised.
  void LoadScene(const std::string& sceneName, LoadCallbacks callbacks,
                 LoadSceneMode mode = LoadSceneMode::Single) override;

  Event<const std::string&> OnSceneLoaded;

 private:
  void PlayMusicOf(const std::string& sceneName);

  FeedbackSystem& _feedbackSystem;
};

}  // namespace Tamsel
