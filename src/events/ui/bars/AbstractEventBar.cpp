/*
 * Gives event bars their countdown text, the goal icon's pop and the timing of a fill.
 */
#include "events/ui/bars/AbstractEventBar.h"

#include <algorithm>

#include "events/ui/EventCountdown.h"
#include "platform/engine/tween/Tweens.h"

namespace Tamsel {

void AbstractEventBar::OnDisplayTimer(double leftTime, double, const std::string&) {
  _timerText->SetText(FormatTimeLeftOnBar(leftTime));
}

Task<> AbstractEventBar::PopAnimation() {
  constexpr float kPopScale = 1.2f;
  PlayHitParticles();
  return DipScale(_goalIcon->GetNode(), kPopScale, {});
}

float AbstractEventBar::FillSeconds(int64_t added) {
  // Longer fills take longer, within limits: 100 takes 0.5 s, while 50 is raised to 0.35 s and 300
  // is cut to 0.8 s.
  constexpr float kCountPerSecond = 200, kShortest = 0.35f, kLongest = 0.8f;
  return std::clamp(static_cast<float>(added) / kCountPerSecond, kShortest, kLongest);
}

Tween AbstractEventBar::FillTo(float fill, float seconds) {
  return Tweens::Fill(*_fill, fill, seconds).SetEase(Ease::InSine);
}

}  // namespace Tamsel
