/*
 * Adds the collection event's parts to a registry by name: the home screen handler, its bar, the
 * ladder with its rows, and the info popup.
 */
#include "events/features/EventFeatureComponents.h"
#include "events/features/collection/BoardItemCollectionEventUIHandler.h"
#include "events/features/collection/BoardItemCollectionEventsBar.h"
#include "events/features/collection/EventRewardsPopup.h"
#include "events/features/collection/RewardLadderStage.h"
#include "events/features/collection/ZizazAvaruEventInfoPopup.h"
#include "platform/engine/templates/ComponentRegistry.h"

namespace Tamsel {

void RegisterCollectionComponents(ComponentRegistry& registry) {
  registry.Add<BoardItemCollectionEventUIHandler>("BoardItemCollectionEventUIHandler");
  registry.Add<BoardItemCollectionEventsBar>("BoardItemCollectionEventsBar");
  registry.Add<EventRewardsPopup>("EventRewardsPopup");
  // `EventRewardsPopup` creates its rows from a template and takes this type from each, so the two
  // belong together.
  registry.Add<RewardLadderStage>("RewardLadderStage");
  registry.Add<ZizazAvaruEventInfoPopup>("ZizazAvaruEventInfoPopup");
}

}  // namespace Tamsel
