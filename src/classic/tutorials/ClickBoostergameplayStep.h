// Has the player tap the button of the booster that the attribute `booster` names.
#pragma once

#include "classic/tutorials/GameplayTutorialBaseStep.h"

namespace Tamsel::Classic {

class ClickBoostergameplayStep : public GameplayTutorialBaseStep {
 protected:
  void Configure(const Attributes& attributes) override { _booster = attributes.RequiredText("booster"); }

  void Prepare() override {
    constexpr float kBounce = 0.5f * kWorldUnit;
    BoosterButton& button = Screen().GetBoosterButton(_booster);
    const Rect bounds = button.GetNode().WorldRect();
    _pointer->PlayArrowJumpingAnimation({bounds.Center().x, bounds.max.y}, kBounce);
    button.Highlight(true, /*isTutorial=*/true);
    UndoLater(button, [](BoosterButton& lifted) { lifted.Highlight(false, true); });
    ListenWhileShown(_gameManager->OnBoosterClicked, [this] {
      // At once, because the screen goes on to highlight the same button.
      Release();
      Complete();
    });
  }

 private:
  std::string _booster;
};

}  // namespace Tamsel::Classic
