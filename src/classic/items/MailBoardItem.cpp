/*
 * The letters draw on a stock in Shared(), and the event raised when it runs out makes the door
 * close. The item's own HitsLeft is a copy of that stock, refreshed before the letters have
 * landed.
 */
#include "classic/items/MailBoardItem.h"

#include "core/feedback/Feedback.h"

namespace Tamsel::Classic {

void MailBoardItem::OnInitialize() {
  Shared().MailsLeft = Data().HitsLeft;
  Listen(Shared().OnAllMailsCollected, [this] { _door->Play("MailBoxClose"); });
}

Task<> MailBoardItem::PerformCollection(BoardItemCollectingData data) {
  KillHighlightTweens();
  co_await Delay(data.Delay);
  std::vector<Task<>> letters;
  // SendLetter lowers the stock before it first waits, so with 2 mails left and 3 hits, two
  // letters go out and HitsLeft becomes 0.
  for (int hit = 0; hit < data.Hits && Shared().MailsLeft > 0; ++hit) letters.push_back(SendLetter(data));
  MutableData().MaxTargetContribution = MutableData().HitsLeft = Shared().MailsLeft;
  co_await WhenAll(letters);
}

Task<> MailBoardItem::SendLetter(BoardItemCollectingData data) {
  constexpr Vec2 kSlotOffset(0, 0.1f * kWorldUnit);
  constexpr float kMinSeconds = 0.1f;
  if (--Shared().MailsLeft == 0) Shared().OnAllMailsCollected();
  _animation->SetTrigger("Hit");
  Feedback::Play(AudioName::MailboxSfx, VibrationName::MailboxHit);
  const Task<> pause = Delay(kMinSeconds);
  co_await data.BoardAnimations->SendItemToTarget(WorldPosition() + kSlotOffset, BoardItemType::Mail);
  AnnounceCollected();
  co_await pause;
}

}  // namespace Tamsel::Classic
