// A speech bubble that explains a reward for a few seconds (events/RewardInfoBubble). A popup that opens in
// front of it sends it away.
#pragma once

#include "platform/engine/scene/Component.h"
#include "platform/engine/tween/Tween.h"
#include "platform/engine/widgets/Label.h"

namespace Tamsel {

class RewardInfoBubble : public Component {
 public:
  void Show(std::string text);
  /// Shrinks it away, when it shows.
  void Hide();

 private:
  Part<Label> _text{this, "Text"};
  Sequence _showing;
  Subscription _covering;
};

}  // namespace Tamsel
