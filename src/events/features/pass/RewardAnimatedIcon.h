// The icons that float up from a pass reward when it is picked: the reward's own, or a chest's contents.
#pragma once

#include "events/ui/rewards/RewardDisplay.h"
#include "platform/engine/tween/Tween.h"

namespace Tamsel {

class RewardAnimatedIcon : public Component {
 public:
  Sequence PlayShowAnimation(const RewardDisplay& reward);

 private:
  Tween Fly(const Sprite* sprite, const std::string& text, float x);
};

}  // namespace Tamsel
