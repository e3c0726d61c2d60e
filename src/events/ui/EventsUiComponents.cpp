/*
 * Ties each of the events' shared component classes to a text name in the registry that it is
 * given.
 */
#include "events/ui/EventsUiComponents.h"

#include "events/ui/EventsUIManager.h"
#include "events/ui/handlers/RowEventsHolder.h"
#include "events/ui/rewards/JumpingRewards.h"
#include "events/ui/rewards/RewardInfoBubble.h"
#include "platform/engine/templates/ComponentRegistry.h"

namespace Tamsel {

void RegisterEventsUiComponents(ComponentRegistry& registry) {
  // The string is what templates go by, and the compiler does not check it against the class:
  // renaming a class leaves its string valid, changing the string breaks the match.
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
