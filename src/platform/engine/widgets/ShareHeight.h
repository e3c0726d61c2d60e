// Gives a node that fills its parent a share of the height that a window taller than 9:16 adds to the canvas,
// so that a screen spreads that height over its gaps instead of leaving it in one band.
#pragma once

#include "platform/engine/scene/Stage.h"
#include "platform/engine/templates/Attributes.h"

namespace Ostrel {

/// `top` and `bottom` are the fractions of the added height by which the node's edges come in.
class ShareHeight : public Component {
 protected:
  void Configure(const Attributes& attributes) override {
    _top = attributes.Number("top");
    _bottom = attributes.Number("bottom");
  }
  void OnCreate() override {
    Listen(Stage::Current().OnViewChanged, [this] { Fit(); });
    Fit();
  }

 private:
  void Fit() {
    const float added = std::max(0.f, Stage::Current().Root().Size().y - Stage::kDesignSize.y);
    GetNode().SetMargins({0, _top * added, 0, _bottom * added});
  }

  float _top = 0, _bottom = 0;
};

}  // namespace Ostrel
