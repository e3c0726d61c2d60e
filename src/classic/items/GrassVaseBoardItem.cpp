/*
 * Breaks the pot with any collection, whatever its hits, with bursts and sounds for both pot and
 * grass; it is counted and removed after the swelling.
 */
#include "classic/items/GrassVaseBoardItem.h"

#include "core/feedback/Feedback.h"

namespace Tamsel::Classic {

Task<> GrassVaseBoardItem::PerformCollection(BoardItemCollectingData data) {
  KillHighlightTweens();
  QueueBurst(data, "Vase", WorldPosition());
  Feedback::Play(AudioName::GrassVaseSfx, VibrationName::VaseHit);
  QueueBurst(data, "Grass", WorldPosition());
  Feedback::Play(AudioName::GrassSplashSfx, VibrationName::GrassSplash);
  co_await WaitHalfTheDelay(data);
  co_await PopPulse(GetNode());
  AnnounceCollected();
  Vanish();
}

}  // namespace Tamsel::Classic
