// A hand that moves from one place to another, or a bouncing arrow. Its template is
// "tutorials/parts/Pointer".
#pragma once

#include "platform/engine/scene/Component.h"
#include "platform/engine/tween/Tween.h"

namespace Tamsel {

/// Positions are the world's, and are those of the fingertip or of the arrow's tip.
class TutorialPointer : public Component {
 public:
  void PlayHandPointingAnimation(Vec2 from, Vec2 to);
  void PlayArrowJumpingAnimation(Vec2 position, float distance);
  /// Only stops it; it goes with its step.
  void Hide() { _pointerSeq.Kill(); }

 private:
  void Place(Vec2 position, bool asHand);

  Part<Node> _fingerPointerImg{this, "Hand"};
  Part<Node> _arrowPointerImg{this, "Arrow"};
  Tween _pointerSeq;
};

/// Moves the node from `position` by `offset` and back, for ever.
Tween BouncePointer(Node& node, Vec2 position, Vec2 offset);

}  // namespace Tamsel
