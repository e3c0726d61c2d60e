// The base of the tutorial steps inside a classic level.
#pragma once

#include "classic/level/GameManager.h"
#include "classic/screen/GameplayScreen.h"
#include "platform/engine/scene/Stage.h"
#include "tutorials/pointers/TutorialPointer.h"
#include "tutorials/steps/LayerTutorialStep.h"

namespace Tamsel::Classic {

/// On the template "classic/tutorials/Step".
class GameplayTutorialBaseStep : public LayerTutorialStep {
 public:
  Task<> Show(bool animate) final {
    _gameManager = FindOnStage<GameManager>();
    if (!_gameManager) throw InvalidOperationError("The step needs a classic level.");
    _description->SetWorldPosition(Screen().LevelTargets().GetNode().WorldPosition());
    Prepare();
    return Appear(animate);
  }

 protected:
  GameplayTutorialBaseStep() : LayerTutorialStep(kFadeSeconds) {}

  /// Points out what the player is to do, and listens for it.
  virtual void Prepare() = 0;
  GameplayScreen& Screen() const { return _gameManager->Screen(); }

  Handle<GameManager> _gameManager;
  Part<TutorialPointer> _pointer{this};

 private:
  static constexpr float kFadeSeconds = 0.3f;

  Part<Node> _description{this, "Speech"};
};

}  // namespace Tamsel::Classic
