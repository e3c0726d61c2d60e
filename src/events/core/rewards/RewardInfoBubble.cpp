/*
 * Plays the bubble as one sequence: grow, stay, shrink, switch off. `Show` and `Hide` share
 * `_showing`, and both kill what runs there before they start their own.
 */
#include "events/core/rewards/RewardInfoBubble.h"

#include "platform/backend/system/SystemsContainer.h"
#include "platform/engine/tween/Tweens.h"
#include "ui/UISystem.h"

namespace Tamsel {

namespace {
constexpr float kScaleSeconds = 0.1f;
}

void RewardInfoBubble::Show(std::string text) {
  constexpr float kLagSeconds = 0.05f, kReadingSeconds = 3;
  Node& bubble = GetNode();
  _text->SetText(std::move(text));
  bubble.SetScale(0);
  bubble.SetActive(true);
  // Otherwise the callback of an earlier showing could switch the bubble off in the middle of this
  // one.
  _showing.Kill();
  _showing = Sequence(*this)
                 .AppendInterval(kLagSeconds)
                 .Append(Tweens::Scale(bubble, 1, kScaleSeconds))
                 .AppendInterval(kReadingSeconds)
                 .Append(Tweens::Scale(bubble, 0, kScaleSeconds))
                 .AppendCallback([&bubble] { bubble.SetActive(false); });
  _showing.SetIdle();
  if (auto* ui = FindSystem<UISystem>(); ui && ui->IsInitialized())
    _covering = ui->GetPopups().OnOpening.Subscribe([this](IPopup&) { Hide(); });
}

void RewardInfoBubble::Hide() {
  _covering.Reset();
  Node& bubble = GetNode();
  // The subscription outlasts a bubble that has run its course, so a later popup can get here with
  // nothing to shrink.
  if (!bubble.IsActive()) return;
  _showing.Kill();
  _showing = Sequence(*this).Append(Tweens::Scale(bubble, 0, kScaleSeconds)).AppendCallback([&bubble] {
    bubble.SetActive(false);
  });
}

}  // namespace Tamsel
