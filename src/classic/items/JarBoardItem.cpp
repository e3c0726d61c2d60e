/*
 * Shakes the jar that would go next while the shelf is highlighted, and breaks one jar per hit.
 * The jars go from the highest index down, and the hits left double as the index. Hits are taken
 * off before any animation, so overlapping collections never pick the same jar.
 */
#include "classic/items/JarBoardItem.h"

#include "core/feedback/Feedback.h"
#include "platform/engine/tween/Tweens.h"

namespace Tamsel::Classic {

void JarBoardItem::ToggleHighlight(const CellHighlightData& data) {
  constexpr float kShakeDegrees = 3, kShakeSeconds = 0.3f, kLift = 20, kLiftSeconds = 0.25f;
  if (data.HighlightType == CellHighlightType::None) return StopShaking();
  // A shake that is already running goes on undisturbed.
  if (Data().HitsLeft <= 0 || _shakingJam) return;

  _rig->Stop();
  _shakingJam = Jam(Data().HitsLeft - 1);
  // Ends a settling move from an earlier highlight, so that the loop starts from rest.
  Tweens::Complete(*_shakingJam);
  _shakeTween = Sequence(*this)
                    .Append(Tweens::PunchRotation(*_shakingJam, kShakeDegrees, kShakeSeconds))
                    .Join(Tweens::MoveY(*_shakingJam, kLift, kLiftSeconds).SetEase(Ease::OutCubic))
                    .SetLoops(kForever, Loop::Yoyo);
}

void JarBoardItem::StopShaking() {
  constexpr float kSettleSeconds = 0.2f;
  if (!_shakingJam) return;
  _shakeTween.Kill();
  _shakingJam->SetRotation(0);
  Tweens::Move(*_shakingJam, Vec2(0), kSettleSeconds);
  _shakingJam = nullptr;
}

Task<> JarBoardItem::PerformCollection(BoardItemCollectingData data) {
  StopShaking();
  if (Data().HitsLeft <= 0) co_return;

  std::vector<Task<>> jams;
  // With 3 hits for 2 jars, the loop ends after the second.
  for (int hit = 0; hit < data.Hits && Data().HitsLeft > 0; ++hit) {
    --MutableData().MaxTargetContribution;
    jams.push_back(CollectSingleItem(data, Jam(--MutableData().HitsLeft)));
  }
  // Decided before the wait, so that only the collection that took the last jar removes the shelf.
  const bool isEmpty = Data().HitsLeft == 0;
  if (isEmpty) {
    QueueBurst(data, "JamShelf", Content().WorldPosition());
    Feedback::Play(AudioName::JamJarBoxBreakSfx, VibrationName::JarBoxBreak);
  }
  co_await WhenAll(jams);
  if (isEmpty) Vanish();
}

Task<> JarBoardItem::CollectSingleItem(BoardItemCollectingData data, Handle<Node> jam) {
  QueueBurst(data, "JamGlass", jam->WorldPosition());
  QueueBurst(data, "JamLabel", jam->WorldPosition());
  co_await WaitHalfTheDelay(data);
  if (jam) co_await PopPulse(*jam);
  // Checked again, since the jar may have gone during the swelling. The sound and the count follow
  // either way.
  if (jam) {
    jam->SetActive(false);
    data.BoardAnimations->DisplayJarSplashVfx(jam->WorldPosition());
    _rig->Play("JarHitAnimation");
  }
  Feedback::Play(AudioName::JamJarGlassBreakSfx, VibrationName::JarHit);
  if (Data().HitsLeft > 1) Feedback::Play(AudioName::JamJarShakeSfx);
  // Each jar counts toward the goal, not the shelf.
  AnnounceCollected();
}

}  // namespace Tamsel::Classic
