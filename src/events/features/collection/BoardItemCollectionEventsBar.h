// The collection event's bar: the count so far, the time left and the reward of the stage on show.
#pragma once

#include "events/features/collection/StageProgress.h"
#include "events/ui/bars/StageFillBar.h"
#include "events/ui/rewards/EventRewards.h"
#include "events/ui/rewards/RewardInfoBubble.h"
#include "platform/engine/widgets/Button.h"

namespace Tamsel {

class BoardItemCollectionEventsBar : public StageFillBar, public IDragHandler {
 public:
  void Initialize(const AchievementRecord& currentEvent) override {
    ShowCollectedPicture(currentEvent, *_goalIcon);
  }
  void ToggleHighlightBarForTutorial(bool highlight) override;
  Task<> PopAnimation() override;
  float GetIconEndSize() const override { return 0.5f; }
  /// During a tutorial it swallows drags, which would otherwise turn the page under it.
  bool AcceptsDrag(Vec2 direction) const override;

  const Sprite* BlockSprite() const { return _goalIcon->GetSprite(); }

 protected:
  void OnCreate() override;
  void ShowStage(const SubAchievementRecord& stage, int64_t count) override;
  Task<> PlayFill(SubAchievementRecord stage, int64_t from, bool claimFollows) override;

 private:
  Part<Label> _progressText{this, "Progress"};
  Part<EventRewards> _eventReward{this};
  Part<Button> _rewardIconButton{this, "CollectionReward"};
  Part<RewardInfoBubble> _infoBubble{this};
  Part<EffectGraph> _fullBurst{this, "FullBurst"};
  RewardDisplay _currentRewardData;
};

}  // namespace Tamsel
