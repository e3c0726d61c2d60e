// The piggy-bank event on the home screen: hammers hop onto its button, and each full piggy is broken.
#pragma once

#include "events/ui/handlers/StageBasedEventUIHandler.h"

namespace Tamsel {

class PiggyPartyEventUIHandler : public StageBasedEventUIHandler {
 public:
  LiveEventId EventId() const override { return LiveEventId::piggy_party_event; }
  void Initialize() override;

 protected:
  Task<> SetEventBarState(Progression progression) override;
  Task<> PlayProgressEarnedAnimation(int count, int multiplier) override {
    return PlayJumpingRewards(JumpingRewardIcon::Hammer, count, multiplier);
  }
  Task<> ShowClaimedRewards(std::vector<GrantedReward> claimedRewards) override;

 private:
  /// The stages whose rewards the running sequence shows, in the order of those rewards.
  std::vector<SubAchievementRecord> _completedStages;
};

}  // namespace Tamsel
