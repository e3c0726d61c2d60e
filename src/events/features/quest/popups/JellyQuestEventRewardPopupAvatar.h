// One of the winners of a race. A rival grows into its place in their row.
#pragma once

#include "events/features/quest/QuestLook.h"
#include "platform/engine/tween/Tweens.h"
#include "platform/engine/widgets/Image.h"

namespace Tamsel {

class JellyQuestEventRewardPopupAvatar : public Component {
 public:
  void Initialize(int avatarId) { _avatarImg->SetSprite(QuestAvatarSprite(avatarId)); }

  Tween OnShown(float width, float delay) {
    constexpr float kHeight = 300, kSeconds = 0.3f;
    return Tweens::Resize(GetNode(), {width, kHeight}, kSeconds).SetEase(Ease::OutBack).SetDelay(delay);
  }

 private:
  Part<Image> _avatarImg{this, "Face"};
};

}  // namespace Tamsel
