/*
 * Adds each component class of the race to the registry under a string equal to its class name.
 * Nothing else happens here: no component is created.
 */
#include "events/features/EventFeatureComponents.h"
#include "events/features/quest/JellyQuestEventBar.h"
#include "events/features/quest/JellyQuestEventUIHandler.h"
#include "events/features/quest/board/JellyQuestActivityPopupAvatar.h"
#include "events/features/quest/board/JellyQuestActivityStage.h"
#include "events/features/quest/board/JellyQuestEventActivityPopup.h"
#include "events/features/quest/popups/JellyQuestEventEnrollPopup.h"
#include "events/features/quest/popups/JellyQuestEventInfoPopup.h"
#include "events/features/quest/popups/JellyQuestEventRewardPopupAvatar.h"
#include "events/features/quest/popups/JellyQuestEventRewardsPopup.h"
#include "platform/engine/templates/ComponentRegistry.h"

namespace Tamsel {

// The name is plain text that the compiler doesn't compare with the type, so a renamed class needs
// both halves of its line changed. QuestCeremonyPopup has no entry because it serves as the base
// of the enroll and rewards popups, and RaceReplay has none because it is plain data.
void RegisterQuestComponents(ComponentRegistry& registry) {
  registry.Add<JellyQuestEventBar>("JellyQuestEventBar");
  registry.Add<JellyQuestEventUIHandler>("JellyQuestEventUIHandler");
  registry.Add<JellyQuestActivityPopupAvatar>("JellyQuestActivityPopupAvatar");
  registry.Add<JellyQuestActivityStage>("JellyQuestActivityStage");
  registry.Add<JellyQuestEventActivityPopup>("JellyQuestEventActivityPopup");
  registry.Add<JellyQuestEventEnrollPopup>("JellyQuestEventEnrollPopup");
  registry.Add<JellyQuestEventInfoPopup>("JellyQuestEventInfoPopup");
  registry.Add<JellyQuestEventRewardPopupAvatar>("JellyQuestEventRewardPopupAvatar");
  registry.Add<JellyQuestEventRewardsPopup>("JellyQuestEventRewardsPopup");
}

}  // namespace Tamsel
