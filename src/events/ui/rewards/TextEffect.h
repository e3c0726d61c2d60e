// Bends the label on its node into an arch, and pops its letters up one after the other.
#pragma once

#include "platform/engine/tween/Tween.h"
#include "platform/engine/widgets/Label.h"

namespace Tamsel {

class TextEffect : public Component {
 public:
  /// Hides the letters.
  void Reset();
  void AnimateCharacters();

 private:
  void Pose(float seconds);

  Part<Label> _textLabel{this};
  Tween _animation;
};

}  // namespace Tamsel
