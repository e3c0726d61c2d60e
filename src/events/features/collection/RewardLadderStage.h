// One row of the collection event's ladder: its number, and its reward or a tick.
#pragma once

#include "events/ui/rewards/EventRewards.h"
#include "events/ui/rewards/RewardInfoBubble.h"
#include "platform/backend/records/AchievementRecord.h"
#include "platform/engine/effects/Rig.h"
#include "platform/engine/widgets/Button.h"

namespace Tamsel {

class RewardLadderStage : public Component {
 public:
  struct Place {
    /// From 1, at the bottom.
    int StageNumber = 1;
    /// Not passed yet; the current stage is locked too.
    bool IsLocked = true;
    bool IsCurrentStage = false;
  };

  void Initialize(const SubAchievementRecord& stage, Place place);

 private:
  void ShowReward(const RewardDisplay& reward);

  Part<Label> _stageNumber{this, "Number"};
  Part<Node> _stageNumberLine{this, "Line"};
  Part<Rig> _looks{this};
  Part<Node> _lock{this, "Lock"};
  Part<Node> _completed{this, "Completed"};
  Part<Node> _shine{this, "Shine"};
  Part<EventRewards> _reward{this};
  Part<Button> _rewardButton{this};
  Part<RewardInfoBubble> _infoBubble{this};
};

}  // namespace Tamsel
