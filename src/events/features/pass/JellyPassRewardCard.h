// One side of a pass row: the reward of a stage, which is locked, waits to be picked, or has been claimed.
#pragma once

#include "events/features/pass/RewardAnimatedIcon.h"
#include "events/ui/rewards/EventRewards.h"
#include "events/ui/rewards/RewardInfoBubble.h"
#include "platform/backend/records/AchievementRecord.h"
#include "platform/engine/widgets/Button.h"

namespace Tamsel {

class JellyPassRewardCard : public Component {
 public:
  using PickCallback = std::function<void(const SubAchievementRecord&)>;

  void Initialize(const SubAchievementRecord& stage, const PickCallback& onPicked);
  Button& RewardButton() const { return GetNode().Get<Button>(); }
  Button& ClaimButton() const { return *_claimButton; }

 private:
  void ShowState(bool isClaimable, bool isClaimed);

  Part<EventRewards> _reward{this};
  Part<Node> _claimable{this, "Claimable"};
  Part<Node> _glow{this, "Glow"};
  Part<Button> _claimButton{this, "Pick"};
  Part<Node> _claimedMark{this, "Claimed"};
  Part<RewardInfoBubble> _infoBubble{this};
  Part<RewardAnimatedIcon> _animatedIcon{this};
};

}  // namespace Tamsel
