/*
 * Gives sound and vibration when the bomb appears and when it fires. Firing swells it, then swaps
 * the model for an explosion that plays in the effects holder.
 */
#include "board/view/boosters/BoosterBomb.h"

#include "board/view/BoardEffects.h"
#include "core/feedback/Feedback.h"
#include "platform/engine/tween/Tweens.h"

namespace Tamsel {

namespace {
constexpr float kSwellScale = 1.1f;
constexpr float kSwellSeconds = 0.35f;
constexpr int kExplosionMs = 500;
}  // namespace

void BoosterBomb::OnSelected() {
  Feedback::Play(AudioName::BombPreGameBoosterSelected, VibrationName::ButtonPress);
}

Task<> BoosterBomb::CollectAnimation(BoosterFiring) {
  Feedback::Play(AudioName::BombPreGameBoosterUsed, VibrationName::ButtonPress);
  co_await Tweens::Scale(GetNode(), kSwellScale, kSwellSeconds);
  _bombModel->SetActive(false);
  BoardEffects::Spawn(Board(), "Explosion", GetNode());
  // The explosion itself is not awaited; this delay stands in for it, so a firing takes about 0.35
  // + 0.5 = 0.85 seconds.
  co_await DelayMs(kExplosionMs);
}

}  // namespace Tamsel
