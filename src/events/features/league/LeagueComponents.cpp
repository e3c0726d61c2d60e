/*
 * Adds the league's parts to a registry by name: the handler, the popups for joining, claiming and
 * information, and the leaderboard item.
 */
#include "events/features/EventFeatureComponents.h"
#include "events/features/league/JoinVovidiVareruzPopup.h"
#include "events/features/league/VovidiVareruzClaimPopup.h"
#include "events/features/league/VovidiVareruzInfoPopup.h"
#include "events/features/league/VovidiVareruzLeaderboardItem.h"
#include "events/features/league/VovidiVareruzUIHandler.h"
#include "platform/engine/templates/ComponentRegistry.h"

namespace Tamsel {

// Nothing is created here; a component added to the league needs its own line and its include
// above.
void RegisterLeagueComponents(ComponentRegistry& registry) {
  registry.Add<VovidiVareruzUIHandler>("VovidiVareruzUIHandler");
  registry.Add<JoinVovidiVareruzPopup>("JoinVovidiVareruzPopup");
  registry.Add<VovidiVareruzClaimPopup>("VovidiVareruzClaimPopup");
  registry.Add<VovidiVareruzInfoPopup>("VovidiVareruzInfoPopup");
  registry.Add<VovidiVareruzLeaderboardItem>("VovidiVareruzLeaderboardItem");
}

}  // namespace Tamsel
