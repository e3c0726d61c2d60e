// The collection event on the home screen: jellies fly into its bar, and a tap opens its ladder of rewards.
#pragma once

#include "events/features/collection/BoardItemCollectionEventsBar.h"
#include "events/ui/handlers/StageBasedEventUIHandler.h"
#include "events/ui/rewards/BCERewardAnimation.h"

namespace Tamsel {

class BoardItemCollectionEventUIHandler : public StageBasedEventUIHandler {
 public:
  LiveEventId EventId() const override { return LiveEventId::block_collection_event; }
  void Initialize() override;

  void ToggleTutorialHighlightEventBar(bool highlight) { _bar->ToggleHighlightBarForTutorial(highlight); }
  Task<> ShowEventRewardsPopup();

 protected:
  Task<> PlayProgressEarnedAnimation(int count, int multiplier) override;

 private:
  Part<BoardItemCollectionEventsBar> _bar{this};
  Part<BCERewardAnimation> _rewardAnimation{this};
};

}  // namespace Tamsel
