// One reward as a picture with its amount or duration under it (events/EventRewards, 128 units).
#pragma once

#include "events/ui/rewards/RewardDisplay.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Label.h"

namespace Tamsel {

class EventRewards : public Component {
 public:
  struct Look {
    const Ostrel::Sprite* Sprite = nullptr;
    /// Hidden when empty.
    std::string DisplayText;
    float EndSize = 1;
    /// The picture's offset.
    Vec2 Position{0};
  };

  /// With a duration the picture springs to its size.
  Task<> SetRewardIcon(const Look& look, float animationDuration = 0);
  /// At the reward's own size, in the middle.
  Task<> SetRewardIcon(const RewardDisplay& reward, float animationDuration = 0) {
    return SetRewardIcon(Look{reward.Sprite, reward.DisplayText, reward.Size}, animationDuration);
  }
  Task<> DoIconScale(float endScale, float duration);

 private:
  Part<Node> _body{this, "Body"};
  Part<Image> _icon{this, "Picture"};
  Part<Label> _ribbonText{this, "Ribbon"};
};

}  // namespace Tamsel
