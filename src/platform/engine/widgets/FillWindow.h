// Keeps its node as large as the whole window, which may be wider than the canvas: for backdrops.
#pragma once

#include "platform/engine/scene/Stage.h"

namespace Ostrel {

class FillWindow : public Component {
 protected:
  void OnCreate() override {
    Listen(Stage::Current().OnViewChanged, [this] { Fit(); });
    Fit();
  }

 private:
  void Fit() { GetNode().SetSize(Stage::Current().View().Size()); }
};

}  // namespace Ostrel
