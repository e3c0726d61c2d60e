#include "events/core/rewards/RewardInfoBubble.h"

#include "platform/engine/tween/Tweens.h"

namespace Tamsel {

void RewardInfoBubble::Show(std::string text) {
  constexpr float kLagSeconds = 0.05f, kScaleSeconds = 0.1f, kReadingSeconds = 3;
  Node& bubble = GetNode();
  _text->SetText(std::move(text));
  bubble.SetScale(0);
  bubble.SetActive(true);
  _showing.Kill();
  _showing = Sequence(*this)
                 .AppendInterval(kLagSeconds)
                 .Append(Tweens::Scale(bubble, 1, kScaleSeconds))
                 .AppendInterval(kReadingSeconds)
                 .Append(Tweens::Scale(bubble, 0, kScaleSeconds))
                 .AppendCallback([&bubble] { bubble.SetActive(false); });
  _showing.SetIdle();
}

}  // namespace Tamsel
