/*
 * Enters the piggy event's popups, bar, handler and bubble parts in the registry it is given. Each
 * goes in under a string that equals its class name, which the compiler does not check, so a new
 * or renamed component needs its line here kept in step.
 */
#include "events/features/EventFeatureComponents.h"
#include "events/features/piggy/PPEventClaimRewardsPopup.h"
#include "events/features/piggy/PiggyBankRewardItem.h"
#include "events/features/piggy/PiggyPartyEventBar.h"
#include "events/features/piggy/PiggyPartyEventInfoPopup.h"
#include "events/features/piggy/PiggyPartyEventUIHandler.h"
#include "events/features/piggy/PiggyRewardsBubble.h"
#include "platform/engine/templates/ComponentRegistry.h"

namespace Tamsel {

void RegisterPiggyComponents(ComponentRegistry& registry) {
  registry.Add<PPEventClaimRewardsPopup>("PPEventClaimRewardsPopup");
  registry.Add<PiggyBankRewardItem>("PiggyBankRewardItem");
  registry.Add<PiggyPartyEventBar>("PiggyPartyEventBar");
  registry.Add<PiggyPartyEventInfoPopup>("PiggyPartyEventInfoPopup");
  registry.Add<PiggyPartyEventUIHandler>("PiggyPartyEventUIHandler");
  registry.Add<PiggyRewardsBubble>("PiggyRewardsBubble");
}

}  // namespace Tamsel
