// Keeps its picture up between the splash screen and the first screen, so that the window is never blank, and
// then fades away in front of that screen, as the loading picture does on the way back from a level.
#pragma once

#include "platform/backend/system/SystemsContainer.h"
#include "platform/engine/tween/Tweens.h"
#include "ui/UISystem.h"

namespace Ostrel {

class FirstScreenBackdrop : public Component {
 private:
  static constexpr float kFadeSeconds = 0.2f;

  void OnUpdate() override {
    if (_leaving) return;
    if (const auto* ui = FindSystem<UISystem>(); !ui || !ui->ActiveScreen()) return;
    _leaving = true;
    GetNode().SetSorting(Sorting{.layer = SortingLayer::Overlay});
    Tweens::Fade(GetNode(), 0, kFadeSeconds).OnComplete([this] { GetNode().Destroy(); });
  }

  bool _leaving = false;
};

}  // namespace Ostrel
