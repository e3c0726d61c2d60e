/*
 * Carries one runner through its life on the board: placed at scale 0, popped in, moved from stone
 * to stone, and finally lifted off and switched off. Initialize has to run first, because it picks
 * the offset that later jumps reuse.
 */
#include "events/features/quest/board/JellyQuestActivityPopupAvatar.h"

#include "events/features/quest/QuestLook.h"
#include "platform/base/RandomSource.h"
#include "platform/engine/tween/Tweens.h"

namespace Tamsel {

void JellyQuestActivityPopupAvatar::Initialize(const Node& stone, int avatarId, bool isMainPlayer) {
  constexpr float kScatter = 0.2f * kPondUnit;
  RandomSource& random = EffectsRandom();
  // A rival lands up to 68 units (0.2 * 340) from the middle of the stone on each axis, while the
  // player keeps the offset {0, 0}.
  if (!isMainPlayer) _offset = {random.Range(-kScatter, kScatter), random.Range(-kScatter, kScatter)};
  _avatarImg->SetSprite(QuestAvatarSprite(avatarId));
  GetNode().SetScale(0);
  GetNode().SetWorldPosition(stone.WorldPosition() + _offset);
}

Task<> JellyQuestActivityPopupAvatar::OnShown(float delay) {
  constexpr float kSeconds = 0.4f;
  return Tweens::Scale(GetNode(), 1, kSeconds).SetEase(Ease::OutBack).SetDelay(delay);
}

Task<> JellyQuestActivityPopupAvatar::PlayJumpProgressAnimation(const Node& stone, float delay) {
  constexpr float kSeconds = 0.5f;
  // Adding the same offset as at the start keeps the crowd's formation on the next stone.
  return Tweens::Jump(GetNode(), stone.WorldPosition() + _offset, kPondUnit, 1, kSeconds).SetDelay(delay);
}

Task<> JellyQuestActivityPopupAvatar::PlayDeathAnimation() {
  constexpr float kRiseSeconds = 0.5f, kStepSeconds = 0.2f, kTurnStart = 0.05f, kShrinkStart = 0.3f,
                  kTurnDegrees = -90;
  Node& avatar = GetNode();
  // The move fills 0 to 0.5 s, the turn 0.05 to 0.25 s and the shrinking 0.3 to 0.5 s, so the
  // runner reaches scale 0 just as the move ends and is switched off only then.
  return Sequence(*this)
      .Append(Tweens::MoveBy(avatar, {0, kPondUnit}, kRiseSeconds))
      .Insert(kTurnStart, Tweens::Rotate(avatar, kTurnDegrees, kStepSeconds).SetEase(Ease::InOutCubic))
      .Insert(kShrinkStart, Tweens::Scale(avatar, 0, kStepSeconds).SetEase(Ease::InBack))
      .AppendCallback([&avatar] { avatar.SetActive(false); });
}

}  // namespace Tamsel
