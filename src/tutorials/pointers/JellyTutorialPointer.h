// A bouncing arrow with an optional label, or a hand that slides along a trail. Its template is
// "tutorials/parts/JellyPointer", which also says which way the arrow points.
#pragma once

#include "platform/engine/scene/Component.h"
#include "platform/engine/tween/Tween.h"

namespace Tamsel {

/// Positions are the world's, and are those of the fingertip or of the arrow's tip.
class JellyTutorialPointer : public Component {
 public:
  void PlayArrowJumpingAnimation(Vec2 position, float distance, bool disableText);
  void PlayArrowAnimationSideways(Vec2 position, float distance, bool disableText);
  void HideArrowJumpingAnimation();

  /// The hand slides from `from` to the right, or to the left for a negative distance.
  void SetDragPath(Vec2 from, float distance);
  void PlayHandDragAnimation();
  void HideHandDragAnimation();

 private:
  void PlayArrow(Vec2 position, Vec2 offset, bool disableText);
  /// Ends the motion, and fades that holder in place of the other.
  void Fade(Node& holder, float alpha);

  Part<Node> _arrowPointerHolder{this, "Arrow"};
  Part<Node> _arrowPointerText{this, "Arrow/Label"};
  Part<Node> _dragToMovePointerHolder{this, "Drag"};
  Part<Node> _fingerPointerImg{this, "Drag/Finger"};
  Part<Node> _splitArrowDragImg{this, "Drag/Trail"};
  float _dragDistance = 0;
  Tween _pointerSeq, _fadeSequence;
};

}  // namespace Tamsel
