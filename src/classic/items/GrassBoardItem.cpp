/*
 * Throws the tufts of a cell out from a common point, and on collection counts the grass after the
 * full delay.
 */
#include "classic/items/GrassBoardItem.h"

#include "core/feedback/Feedback.h"
#include "platform/base/RandomSource.h"
#include "platform/engine/tween/Tweens.h"

namespace Tamsel::Classic {

void GrassBoardItem::Reset() {
  for (Node* tuft : Content().Children()) tuft->SetScale(0);
}

Task<> GrassBoardItem::PlayCreateAnimation(Vec2 centerPos) {
  constexpr float kMaxWaitPerUnit = 0.2f, kMinFlightPerUnit = 0.4f, kMaxFlightPerUnit = 0.8f,
                  kMinSeconds = 0.1f;
  Reset();
  // A cell 3 world units away waits between 0 and 0.6 seconds, so the grass spreads outward
  // unevenly.
  co_await Delay(glm::distance(centerPos, WorldPosition()) / kWorldUnit *
                 EffectsRandom().Range(0.f, kMaxWaitPerUnit));
  if (!IsAlive()) co_return;

  for (Node* tuft : Content().Children()) {
    // Puts a tuft that is still flying at its own place, which the next line reads as the target.
    Tweens::Complete(*tuft);
    const Vec2 place = tuft->Position();
    const float distance = glm::distance(centerPos, tuft->WorldPosition()) / kWorldUnit;
    // Two units of distance take 0.9 to 1.7 seconds.
    const float seconds =
        distance * EffectsRandom().Range(kMinFlightPerUnit, kMaxFlightPerUnit) + kMinSeconds;
    tuft->SetWorldPosition(centerPos);
    Tweens::Move(*tuft, place, seconds).SetEase(Ease::OutCubic);
    Tweens::Scale(*tuft, 1, seconds).SetEase(Ease::OutBack);
  }
}

Task<> GrassBoardItem::PerformCollection(BoardItemCollectingData data) {
  QueueBurst(data, "Grass", WorldPosition());
  Feedback::Play(AudioName::GrassSfx);
  co_await Delay(data.Delay);
  AnnounceCollected();
  Vanish();
}

}  // namespace Tamsel::Classic
