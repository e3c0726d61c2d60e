// One runner on the board of the race.
#pragma once

#include "platform/engine/widgets/Image.h"

namespace Tamsel {

class JellyQuestActivityPopupAvatar : public Component {
 public:
  /// Puts it, still invisible, on the stone: the player in the middle, a rival somewhere around that.
  void Initialize(const Node& stone, int avatarId, bool isMainPlayer);

  Task<> OnShown(float delay);
  Task<> PlayJumpProgressAnimation(const Node& stone, float delay);
  Task<> PlayDeathAnimation();

 private:
  Part<Image> _avatarImg{this, "Face"};
  Vec2 _offset{0};
};

}  // namespace Tamsel
