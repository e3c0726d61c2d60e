/*
 * Takes the hits off a box at once and then plays either the loss of reinforcements or the final
 * break. Since the count changes before the first wait, a collection that overlaps another starts
 * from the hits that are really left.
 */
#include "classic/items/BoxBoardItem.h"

#include "core/feedback/Feedback.h"
#include "platform/engine/tween/Tweens.h"

namespace Tamsel::Classic {

void BoxBoardItem::OnInitialize() { ShowStages(); }

void BoxBoardItem::ShowHighlighted(bool highlighted) {
  constexpr Color kHighlightTint{0.99f, 0.85f, 0.7f};
  Tweens::Kill(*_image);
  _image->SetColor({});
  if (highlighted) Tweens::Tint(*_image, kHighlightTint, kSwellSeconds).SetEase(Ease::OutBack);
}

Task<> BoxBoardItem::PerformCollection(BoardItemCollectingData data) {
  ShowHighlighted(false);
  KillHighlightTweens();
  // A box that is already breaking ignores further hits, so it is not announced twice.
  if (Data().HitsLeft <= 0) return {};
  MutableData().HitsLeft -= data.Hits;
  return Data().HitsLeft > 0 ? LoseStages(data) : Break(data);
}

Task<> BoxBoardItem::LoseStages(BoardItemCollectingData data) {
  constexpr float kShakeSeconds = 0.3f, kShakeStrength = 10;
  constexpr int kShakeVibrato = 100;
  QueueBurst(data, "BoxChips", WorldPosition());
  QueueBurst(data, "BoxPlanks", WorldPosition());
  co_await WaitHalfTheDelay(data);
  // The box may have been destroyed during the wait.
  if (!IsAlive()) co_return;

  Feedback::Play(AudioName::MultiLayerBoxHitSfx, VibrationName::ButtonPress);
  co_await PopPulse(GetNode());
  if (!IsAlive()) co_return;

  GetNode().SetScale(1);
  // Ends an earlier shake first, so that the new one starts from the resting position.
  Tweens::Complete(Content());
  Tweens::ShakePosition(Content(), Vec2(kShakeStrength), kShakeSeconds, kShakeVibrato);
  ShowStages();
}

Task<> BoxBoardItem::Break(BoardItemCollectingData data) {
  QueueBurst(data, "Box", WorldPosition());
  co_await WaitHalfTheDelay(data);
  co_await PopPulse(GetNode());
  Feedback::PlayRising(AudioName::SingleLayerBoxHitSfx);
  Feedback::Vibrate(VibrationName::ButtonPress);
  AnnounceCollected();
  Vanish();
}

void BoxBoardItem::ShowStages() {
  int hitsToShow = 2;
  // The first stage needs 2 hits left, the second 3, and so on. With 3 left two stages show, and
  // with 1 none does.
  for (Node* stage : _stages->Children()) stage->SetActive(Data().HitsLeft >= hitsToShow++);
}

}  // namespace Tamsel::Classic
