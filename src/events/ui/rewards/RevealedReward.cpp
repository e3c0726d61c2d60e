/*
 * Drives one revealed icon from its first look to its arrival at a widget. Dress has to come
 * first, since it fills the data that Double, FlyToTarget and Arrive read later. The flight ends
 * in Arrive, which destroys the node, so the component must not be used after that.
 */
#include "events/ui/rewards/RevealedReward.h"

#include <algorithm>

#include "core/feedback/Feedback.h"
#include "platform/engine/tween/Tweens.h"

namespace Tamsel {

RevealedReward::Data RevealedReward::Data::From(const RewardDisplay& display) {
  return {.Sprite = display.Sprite,
          .Count = display.Count,
          .Target = display.TargetUiElement,
          .DisplayText = display.DisplayText,
          .EndSize = display.Size,
          .Position = display.Position};
}

void RevealedReward::Dress(Data data, bool showCount) {
  _data = std::move(data);
  // Without a duration the size is set at once, so there is nothing to wait for. The look keeps
  // its default size of 1; the data's EndSize is not applied here.
  _reward
      ->SetRewardIcon(EventRewards::Look{
          .Sprite = _data.Sprite, .DisplayText = _data.DisplayText, .Position = _data.Position})
      .Detach();
  _countText->SetText(std::to_string(_data.Count));
  _countText->GetNode().SetActive(showCount);
}

void RevealedReward::Shine() {
  constexpr float kFadeSeconds = 0.25f;
  SendToParticles("PlayParticles");
  Tweens::Fade(*_light, 1, kFadeSeconds);
}

void RevealedReward::Double() {
  constexpr float kStrikeSeconds = 0.7f;
  Play("DoubleAnim");
  // The burst and the new number wait for the strike, 0.7 seconds into the clip. Only the text
  // doubles: the stored count stays as it was.
  Tweens::After(*this, kStrikeSeconds, [this] {
    Feedback::Play(AudioName::x2MultiplerBlockHitSfx, VibrationName::ButtonPress);
    SendToParticles("BurstParticles");
    _countText->SetText(std::to_string(_data.Count * 2));
  });
}

Tween RevealedReward::FlyToTarget(float fadeShare) {
  constexpr float kSeconds = 0.65f, kScaleStart = 0.3f, kCountFadeShare = 1.f / 3;
  // An end size of 1 is a widget's own icon, which is about half as large as this one.
  constexpr float kWidgetIconScale = 0.55f;
  Node& icon = GetNode();
  const Vec2 from = icon.WorldPosition();
  const float fromScale = icon.Scale().x, parentScale = icon.Parent()->WorldTransform().Scale().x;

  // Looks the target up at each step, so the icon follows a widget that moves, and shrinks in
  // place if the widget gets hidden on the way.
  const auto step = [=, this, &icon](float t) {
    const bool hasTarget = _data.Target && _data.Target->GetNode().IsActiveInTree();
    const Vec2 to = hasTarget ? _data.Target->GetIconPosition() : from;
    // The scale is relative to the parent, so the parent's own scale is divided out: an end size
    // of 1 under a parent at 0.5 gives 0.55 / 0.5 = 1.1.
    const float endScale = hasTarget ? _data.Target->GetIconEndSize() * kWidgetIconScale / parentScale : 0;
    // Only the height uses InBack, which first backs away from the target, so the path is a curve
    // rather than a line.
    icon.SetWorldPosition({Lerp(from.x, to.x, t), Lerp(from.y, to.y, Evaluate(Ease::InBack, t))});
    icon.SetScale(Lerp(fromScale, endScale, std::max(0.f, t - kScaleStart) / (1 - kScaleStart)));
    _light->SetAlpha(std::max(0.f, 1 - t / fadeShare));
    _countText->SetAlpha(std::max(0.f, 1 - t / kCountFadeShare));
  };
  return Tweens::Value(*this, 0, 1, kSeconds, step)
      .SetEase(Ease::Linear)
      .OnStart([this] {
        // The fade that Shine starts may still be running and would fight the steps over the
        // light's alpha.
        Tweens::Kill(*_light);
        SendToParticles("StopParticles");
        _trail->Play();
      })
      .OnComplete([this] { Arrive(); });
}

void RevealedReward::Arrive() {
  // The node goes last, because the callback and the target are read from this component's data.
  if (_data.OnTargetHit) _data.OnTargetHit();
  if (_data.Target) _data.Target->PopAnimation().Detach();
  GetNode().Destroy();
}

}  // namespace Tamsel
