// Keeps its picture up between the splash screen and the first screen, so that the window is never blank.
#pragma once

#include "platform/backend/system/SystemsContainer.h"
#include "ui/UISystem.h"

namespace Ostrel {

class FirstScreenBackdrop : public Component {
 private:
  void OnUpdate() override {
    if (const auto* ui = FindSystem<UISystem>(); ui && ui->ActiveScreen()) GetNode().Destroy();
  }
};

}  // namespace Ostrel
