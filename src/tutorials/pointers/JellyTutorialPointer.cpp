/*
 * Shows one of two cues, a bouncing arrow or a sliding hand, out of the same node. Starting or
 * hiding either goes through Fade, which stops the running tweens and leaves one holder active;
 * the caller then starts its own endless motion in _pointerSeq. The arrow moves the whole node,
 * while the hand moves only the finger inside a node that SetDragPath has placed, so SetDragPath
 * has to come before PlayHandDragAnimation.
 */
#include "tutorials/pointers/JellyTutorialPointer.h"

#include "platform/engine/tween/Tweens.h"
#include "tutorials/pointers/TutorialPointer.h"

namespace Tamsel {

void JellyTutorialPointer::PlayArrowJumpingAnimation(Vec2 position, float distance, bool disableText) {
  PlayArrow(position, {0, distance}, disableText);
}

void JellyTutorialPointer::PlayArrowAnimationSideways(Vec2 position, float distance, bool disableText) {
  PlayArrow(position, {distance, 0}, disableText);
}

void JellyTutorialPointer::PlayArrow(Vec2 position, Vec2 offset, bool disableText) {
  Fade(*_arrowPointerHolder, 1);
  _arrowPointerText->SetActive(!disableText);
  _pointerSeq = BouncePointer(GetNode(), position, offset);
}

void JellyTutorialPointer::HideArrowJumpingAnimation() { Fade(*_arrowPointerHolder, 0); }

void JellyTutorialPointer::SetDragPath(Vec2 from, float distance) {
  _dragDistance = distance;
  GetNode().SetWorldPosition(from);
  // A distance of -200 puts the trail at x -100 with a width of 200: the position keeps the sign,
  // the size must not.
  _splitArrowDragImg->SetPosition({distance / 2, 0});
  _splitArrowDragImg->SetSize({std::abs(distance), _splitArrowDragImg->Size().y});
}

void JellyTutorialPointer::PlayHandDragAnimation() {
  constexpr float kSlideSeconds = 0.7f;
  Fade(*_dragToMovePointerHolder, 1);
  _fingerPointerImg->SetPosition(Vec2(0));
  _pointerSeq = Tweens::MoveX(*_fingerPointerImg, _dragDistance, kSlideSeconds)
                    .SetEase(Ease::InOutSine)
                    .SetLoops(kForever, Loop::Yoyo);
}

void JellyTutorialPointer::HideHandDragAnimation() {
  Fade(*_dragToMovePointerHolder, 0);
  _fingerPointerImg->SetPosition(Vec2(0));
}

void JellyTutorialPointer::Fade(Node& holder, float alpha) {
  constexpr float kFadeSeconds = 0.4f;
  // The motion loops for ever, so it has to end here before a caller starts another. Hiding passes
  // through here too, so hiding the hand also switches the arrow off.
  _pointerSeq.Kill();
  _fadeSequence.Kill();
  _arrowPointerHolder->SetActive(&holder == _arrowPointerHolder.Get());
  _dragToMovePointerHolder->SetActive(&holder == _dragToMovePointerHolder.Get());
  _fadeSequence = Tweens::Fade(holder, alpha, kFadeSeconds);
}

}  // namespace Tamsel
