// The level race on the home screen: it keeps the button in step with the race, and leads from joining over
// the board to the winners.
#pragma once

#include "events/features/quest/JellyQuestEventBar.h"
#include "events/ui/handlers/StageBasedEventUIHandler.h"

namespace Tamsel {

class JellyQuestEventActivityPopup;
class LevelProgressionAchievementEvent;

class JellyQuestEventUIHandler : public StageBasedEventUIHandler {
 public:
  LiveEventId EventId() const override { return LiveEventId::jelly_quest_event; }
  void Initialize() override;
  /// The invitation to the race. Its action always joins.
  Task<> ShowEventPopup(bool) override;

 protected:
  Task<> SetEventBarState(Progression progression) override;
  Task<> PlayProgressEarnedAnimation(int, int) override { return {}; }
  Task<> ShowClaimedRewards(std::vector<GrantedReward> claimedRewards) override;

 private:
  LevelProgressionAchievementEvent& Quest() const;
  void FollowQuestState();
  Task<> ShowJellyQuestPopup();
  Task<bool> AskToJoin();
  Task<> ShowEventActivityPopup(bool enroll);
  Task<> ShowEnrollingAnimationPopup();
  Handle<JellyQuestEventActivityPopup> CreateBoard(bool enroll);
  void StartTutorial();

  Part<JellyQuestEventBar> _bar{this};
  /// What the last level won, until a board has replayed it.
  std::vector<SubAchievementRecord> _completedStages;
};

}  // namespace Tamsel
