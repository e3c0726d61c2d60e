/*
 * Makes a picked reward float up as one or more pictures that fade in, rise and fade out. The
 * public method picks the sprites and their shared text, then nests one timeline for each sprite,
 * built on a fresh node, in a common sequence that it returns.
 */
#include "events/features/pass/RewardAnimatedIcon.h"

#include "core/feedback/Feedback.h"
#include "events/ui/rewards/EventRewards.h"
#include "platform/engine/tween/Tweens.h"

namespace Tamsel {

Sequence RewardAnimatedIcon::PlayShowAnimation(const RewardDisplay& reward) {
  constexpr float kStaggerSeconds = 0.2f, kWidth = 440;
  const bool hasContents = !reward.InventoryRewardContent.empty();
  const auto sprites = hasContents ? reward.InventoryRewardContent : std::vector{reward.CellSprite()};
  // Contents of a chest each read "+1", and so does a plain reward that has no text of its own.
  const std::string text = hasContents || reward.DisplayText.empty() ? "+1" : reward.DisplayText;

  const Sequence flight(*this);
  const auto count = static_cast<float>(sprites.size());
  float place = 0;
  for (const Sprite* sprite : sprites) {
    // Centres the row on 0: one sprite lands at 0, two at -110 and 110, the second starting 0.2
    // seconds later.
    const float x = kWidth * ((place + 0.5f) / count - 0.5f);
    flight.Insert(kStaggerSeconds * place++, Fly(sprite, text, x));
  }
  return flight;
}

Tween RewardAnimatedIcon::Fly(const Sprite* sprite, const std::string& text, float x) {
  constexpr float kStart = -38, kRise = 115, kRiseSeconds = 1, kGrowSeconds = 0.3f;
  constexpr float kFadeInSeconds = 0.4f, kFadeOutAt = 0.8f, kFadeOutSeconds = 0.3f;
  auto& picture = GetNode().Instantiate<EventRewards>("events/EventRewards");
  picture.SetRewardIcon(EventRewards::Look{.Sprite = sprite, .DisplayText = text}).Detach();
  Node& icon = picture.GetNode();
  icon.SetPosition({x, kStart});
  icon.SetScale(0);
  icon.SetAlpha(0);
  // The fade-out runs from 0.8 to 1.1 seconds, so it outlasts the one-second rise.
  return Sequence(icon)
      .AppendCallback([] { Feedback::Play(AudioName::TargetCompletedSfx); })
      .Append(Tweens::MoveY(icon, kStart + kRise, kRiseSeconds))
      .Join(Tweens::Scale(icon, 1, kGrowSeconds).SetEase(Ease::OutBack))
      .Join(Tweens::Fade(icon, 1, kFadeInSeconds))
      .Insert(kFadeOutAt, Tweens::Fade(icon, 0, kFadeOutSeconds))
      .AppendCallback([&icon] { icon.SetActive(false); });
}

}  // namespace Tamsel
