// Plays the fireworks of a won level.
#pragma once

#include "harness/scenes/EffectScene.h"
#include "play/screen/GameEndAnimation.h"

namespace Tamsel {

// Replays or hides the win animation when a key is released. Celebrate hides it first, so that A
// can be pressed again during a run, and reactivates the node, which R may have switched off.
class GameEndAnimationTest : public EffectScene {
  void OnCreate() override {
    OnRelease("A", "Celebrate", [this] { Celebrate(); });
    OnRelease("R", "Hide", [this] { _gameEndAnimation->GetNode().SetActive(false); });
  }

  void Celebrate() {
    _gameEndAnimation->HideAnimation();
    _gameEndAnimation->GetNode().SetActive(true);
    _gameEndAnimation->ShowAnimation().Detach();
  }

  Part<GameEndAnimation> _gameEndAnimation{this};
};

}  // namespace Tamsel
