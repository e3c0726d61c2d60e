// Invites the player to the race, or tells how long it is closed after a loss.
#pragma once

#include "events/ui/popups/AbstractEventInfoPopup.h"

namespace Tamsel {

class LevelProgressionAchievementEvent;

class JellyQuestEventInfoPopup : public AbstractEventInfoPopup {
 public:
  /// During a cooldown, its countdown takes the place of the invitation, and answers false at its end.
  void FollowCooldownOf(LevelProgressionAchievementEvent& quest);

 protected:
  void SetUpProgressBar() override {}

 private:
  void OnDisplayFailCooldownTimer(double leftTime);

  Part<Node> _expiryTimer{this, "Timer"};
  Part<Node> _cooldownView{this, "Cooldown"};
  Part<Label> _failCooldownTimerText{this, "FailTimer/Time"};
};

}  // namespace Tamsel
