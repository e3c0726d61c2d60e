// The season pass on the home screen: the free track's bar, the gift of the first stage, and the rewards that
// were left unclaimed when the season ended. A full pass keeps its button while it has rewards to pick.
#pragma once

#include <set>

#include "events/ui/bars/JumpingGoalBar.h"
#include "events/ui/handlers/StageBasedEventUIHandler.h"

namespace Tamsel {

using JellyPassEventBar = JumpingGoalBar;

class JellyPassEventUIHandler : public StageBasedEventUIHandler {
 public:
  LiveEventId EventId() const override { return LiveEventId::free_game_pass_event; }
  void Initialize() override;
  Task<> OnShown(std::shared_ptr<IEventProgression> progression) override;
  /// Does nothing unless both tracks are there and the button shows.
  Task<> ShowJellyPassPopup();

 protected:
  void OnNext() override;
  Task<> PlayProgressEarnedAnimation(int count, int multiplier) override;
  /// Once every stage is full, the last one while a reward of either track waits to be picked.
  const SubAchievementRecord* StageOnShow() const override;

 private:
  /// Fills the current stage of both tracks if it is a gift.
  Task<> AutoGrant();
  Task<> ClaimExpiredStages();
  void RememberCompletedStages(const IEventProgression* progression);
  /// Null without a premium track.
  const AchievementRecord* PremiumTrack() const;

  const AbstractAchievementEvent* _premiumAchievementEvent = nullptr;
  /// The free stages that levels have filled since the popup was last open.
  std::set<std::string> _completedStages;
  Task<> _autoGrant;
};

}  // namespace Tamsel
