/*
 * Moves a pointer's node through the world, as a hand in a looped sequence or as an arrow on
 * BouncePointer, which JellyTutorialPointer uses as well. Both start with Place, which kills the
 * former tween and sets the image, position and scale that the new one begins from.
 */
#include "tutorials/pointers/TutorialPointer.h"

#include "platform/engine/tween/Tweens.h"

namespace Tamsel {

Tween BouncePointer(Node& node, Vec2 position, Vec2 offset) {
  constexpr float kBounceSeconds = 0.6f;
  node.SetWorldPosition(position);
  return Tweens::MoveWorld(node, position + offset, kBounceSeconds).SetLoops(kForever, Loop::Yoyo);
}

void TutorialPointer::PlayHandPointingAnimation(Vec2 from, Vec2 to) {
  constexpr float kScaleSeconds = 0.2f, kMoveSeconds = 1, kPauseSeconds = 0.4f;
  Place(from, true);
  // One round lasts 0.2 + 1 + 0.2 + 0.4 = 1.8 seconds. The jump back to `from` happens while the
  // scale is 0, so it is not seen.
  _pointerSeq = Sequence(*this)
                    .Append(Tweens::Scale(GetNode(), 1, kScaleSeconds).SetEase(Ease::OutBack))
                    .Append(Tweens::MoveWorld(GetNode(), to, kMoveSeconds))
                    .Append(Tweens::Scale(GetNode(), 0, kScaleSeconds).SetEase(Ease::InBack))
                    .AppendInterval(kPauseSeconds)
                    .AppendCallback([this, from] { GetNode().SetWorldPosition(from); })
                    .SetLoops(kForever);
}

void TutorialPointer::PlayArrowJumpingAnimation(Vec2 position, float distance) {
  Place(position, false);
  _pointerSeq = BouncePointer(GetNode(), position, {0, distance});
}

void TutorialPointer::Place(Vec2 position, bool asHand) {
  _pointerSeq.Kill();
  _fingerPointerImg->SetActive(asHand);
  _arrowPointerImg->SetActive(!asHand);
  GetNode().SetWorldPosition(position);
  // The hand's sequence begins by growing it from 0. The arrow has no scale tween, so it needs 1
  // at once, even if a hand has left the node shrunk.
  GetNode().SetScale(asHand ? 0.f : 1.f);
}

}  // namespace Tamsel
