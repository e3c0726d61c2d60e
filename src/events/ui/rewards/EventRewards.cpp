/*
 * Shows one reward's picture and text, and scales its body either at once or through a tween that
 * the caller can await.
 */
#include "events/ui/rewards/EventRewards.h"

#include "platform/engine/tween/Tweens.h"

namespace Tamsel {

Task<> EventRewards::SetRewardIcon(const Look& look, float animationDuration) {
  constexpr float kOvershoot = 10;
  _icon->SetSprite(look.Sprite);
  _icon->GetNode().SetPosition(look.Position);
  _ribbonText->SetText(look.DisplayText);
  _ribbonText->GetNode().SetActive(!look.DisplayText.empty());
  // An earlier scale tween would go on overwriting the size chosen below, so it ends first.
  Tweens::Kill(*_body);
  if (animationDuration > 0) {
    return Tweens::Scale(*_body, look.EndSize, animationDuration).SetEase(Ease::OutBack, kOvershoot);
  }
  _body->SetScale(look.EndSize);
  return {};
}

Task<> EventRewards::DoIconScale(float endScale, float duration) {
  return Tweens::Scale(*_body, endScale, duration).SetEase(Ease::InBack);
}

}  // namespace Tamsel
