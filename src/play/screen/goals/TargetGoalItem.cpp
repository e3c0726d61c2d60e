/*
 * Shows one goal's remaining count and swaps it for a check mark when the count reaches zero. The
 * check mark's active state doubles as the record that the goal is done.
 */
#include "play/screen/goals/TargetGoalItem.h"

#include "core/feedback/Feedback.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/graphics/SpriteLibrary.h"
#include "platform/engine/tween/Tweens.h"

namespace Tamsel {

void TargetGoalItem::Initialize(std::string_view typeName, std::string_view iconSprite, int count) {
  // A goal without a picture keeps the template's and still counts.
  if (const Sprite* icon = Engine::Current().Sprites().Find(iconSprite)) {
    _targetIcon->SetSprite(icon);
  } else {
    EngineLog().Error("This type {0} hasn't been defined.", typeName);
  }
  // A goal that starts at 0 is checked off right here, with its sound.
  SetCount(count);
}

void TargetGoalItem::SetCount(int newCount) {
  // The template has to hold the check mark inactive, or even the first count would be dropped
  // here.
  if (_checkMark->IsActive()) return;
  _currentCount = newCount;
  if (newCount == 0) return ShowCheckMark();
  _count->SetText(std::to_string(newCount));
}

void TargetGoalItem::ShowCheckMark() {
  constexpr float kStampScale = 3, kStampSeconds = 0.3f;
  _count->GetNode().SetActive(false);
  _checkMark->SetActive(true);
  // The mark starts at three times its size and shrinks to 1, like a stamp coming down.
  _checkMark->SetScale(kStampScale);
  Tweens::Scale(*_checkMark, 1, kStampSeconds).SetEase(Ease::OutBack);
  Feedback::Play(AudioName::TargetCompletedSfx);
}

}  // namespace Tamsel
