// A soft halo behind the label inside it, which follows that label's letters as they move and fade.
#pragma once

#include "platform/engine/widgets/Label.h"

namespace Ostrel {

class LabelGlow : public Graphic {
 protected:
  void Configure(const Attributes& attributes) override;

 private:
  void Draw(const DrawContext& context) override;

  Part<Label> _label{this};
  float _radius = 0;
};

}  // namespace Ostrel
