/*
 * Fills the given registry with the components that the events share, each under a string equal to
 * its class name, and keeps no state of its own.
 */
#include "events/core/EventsCoreComponents.h"

#include "events/core/EventsUIManager.h"
#include "events/core/handlers/RowEventsHolder.h"
#include "events/core/rewards/JumpingRewards.h"
#include "events/core/rewards/RewardInfoBubble.h"
#include "platform/engine/templates/ComponentRegistry.h"

namespace Tamsel {

// The compiler checks the types but not the strings, so a renamed class needs its string kept in
// step with whatever looks it up.
void RegisterEventsCoreComponents(ComponentRegistry& registry) {
  registry.Add<EventsUIManager>("EventsUIManager");
  registry.Add<RowEventsHolder>("RowEventsHolder");
  registry.Add<RewardDisplayTable>("RewardDisplayTable");
  registry.Add<ClaimedRewardsFlow>("ClaimedRewardsFlow");
  registry.Add<EventRewards>("EventRewards");
  registry.Add<RewardInfoBubble>("RewardInfoBubble");
  registry.Add<EventRewardsClaimPopup>("EventRewardsClaimPopup");
  registry.Add<BCERewardAnimation>("BCERewardAnimation");
  registry.Add<RevealedReward>("RevealedReward");
  registry.Add<TextEffect>("TextEffect");
  registry.Add<JumpingRewards>("JumpingRewards");
}

}  // namespace Tamsel
