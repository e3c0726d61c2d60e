/*
 * Dresses one row from its `Place`: locked rows offer their reward to a tap, passed ones show the
 * tick and get no reward at all.
 */
#include "events/features/collection/RewardLadderStage.h"

#include "events/ui/EventsUIManager.h"

namespace Tamsel {

void RewardLadderStage::Initialize(const SubAchievementRecord& stage, Place place) {
  _stageNumber->SetText(std::to_string(place.StageNumber));
  _stageNumberLine->SetActive(place.StageNumber > 1);
  // Current is tested first, since that row is locked too and would look "ahead".
  _looks->SetSkin(place.IsCurrentStage ? "current" : place.IsLocked ? "ahead" : "passed");
  _shine->SetActive(place.IsCurrentStage);
  _lock->SetActive(place.IsLocked);
  _completed->SetActive(!place.IsLocked);
  _reward->GetNode().SetActive(place.IsLocked);
  _rewardButton->SetInteractable(place.IsLocked);
  if (place.IsLocked) ShowReward(EventsUIManager::FirstRewardOf(stage));
}

void RewardLadderStage::ShowReward(const RewardDisplay& reward) {
  _reward->SetRewardIcon({reward.CellSprite(), reward.DisplayText, reward.Size}).Detach();
  // The text is copied because `reward` is gone by the time of a click.
  Listen(_rewardButton->OnClick, [this, text = reward.InfoText()] { _infoBubble->Show(text); });
}

}  // namespace Tamsel
