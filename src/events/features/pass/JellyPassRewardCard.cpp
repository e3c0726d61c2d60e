/*
 * Fills a reward card from its stage, then lets a tap on the reward explain it and a tap on the
 * claim button report the pick, switch the card to claimed and play the icons.
 */
#include "events/features/pass/JellyPassRewardCard.h"

#include "core/feedback/Feedback.h"
#include "events/ui/EventsUIManager.h"

namespace Tamsel {

void JellyPassRewardCard::Initialize(const SubAchievementRecord& stage, const PickCallback& onPicked) {
  const RewardDisplay reward = EventsUIManager::FirstRewardOf(stage);
  _reward->SetRewardIcon({reward.CellSprite(), reward.DisplayText, reward.Size}).Detach();
  ShowState(stage.IsFull() && !stage.IsClaimed(), stage.IsClaimed());

  Listen(RewardButton().OnClick, [this, text = reward.InfoText()] {
    Feedback::Play(AudioName::HammerJumpSfx);
    _infoBubble->Show(text);
  });
  // The listener keeps copies of the stage, callback and reward, since the references passed in
  // may be gone by the tap.
  Listen(_claimButton->OnClick, [=, this] {
    onPicked(stage);
    ShowState(false, true);
    _animatedIcon->PlayShowAnimation(reward);
  });
}

void JellyPassRewardCard::ShowState(bool isClaimable, bool isClaimed) {
  _claimable->SetActive(isClaimable);
  _glow->SetActive(isClaimable);
  _claimedMark->SetActive(isClaimed);
}

}  // namespace Tamsel
