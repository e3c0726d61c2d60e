/*
 * Replaces the invitation with a countdown while the race is closed after a loss, driven by the
 * timer ticks of the quest.
 */
#include "events/features/quest/popups/JellyQuestEventInfoPopup.h"

#include "events/model/quest/LevelProgressionAchievementEvent.h"
#include "events/ui/EventCountdown.h"

namespace Tamsel {

void JellyQuestEventInfoPopup::FollowCooldownOf(LevelProgressionAchievementEvent& quest) {
  // Outside a cooldown the popup keeps its invitation as it is.
  if (quest.EventState() != LevelProgressionEventState::AwaitingCooldown) return;
  _expiryTimer->SetActive(false);
  _actionButton->GetNode().SetActive(false);
  _informationText->GetNode().SetActive(false);
  _cooldownView->SetActive(true);
  Listen(quest.OnFailCooldownTimerTick,
         [this](double leftTime, double, const std::string&) { OnDisplayFailCooldownTimer(leftTime); });
}

void JellyQuestEventInfoPopup::OnDisplayFailCooldownTimer(double leftTime) {
  _failCooldownTimerText->SetText(FormatTimeLeft(leftTime));
  // The action button is hidden during the cooldown, so the end of the countdown answers false in
  // its place.
  if (IsTimeUp(leftTime)) SelectWhenAsked(false);
}

}  // namespace Tamsel
