/*
 * Enters the pass's components in the registry it is given, each under a string equal to its class
 * name. The compiler does not tie the string to the type, so a renamed class needs its string
 * checked by hand.
 */
#include "events/features/EventFeatureComponents.h"
#include "events/features/pass/JellyPassEventUIHandler.h"
#include "events/features/pass/JellyPassPopup.h"
#include "events/features/pass/JellyPassPopupStageReward.h"
#include "events/features/pass/JellyPassRewardCard.h"
#include "events/features/pass/RewardAnimatedIcon.h"
#include "platform/engine/templates/ComponentRegistry.h"

namespace Tamsel {

void RegisterPassComponents(ComponentRegistry& registry) {
  registry.Add<JellyPassEventUIHandler>("JellyPassEventUIHandler");
  registry.Add<JellyPassEventBar>("JellyPassEventBar");
  registry.Add<JellyPassPopup>("JellyPassPopup");
  registry.Add<JellyPassPopupStageReward>("JellyPassPopupStageReward");
  registry.Add<JellyPassRewardCard>("JellyPassRewardCard");
  registry.Add<RewardAnimatedIcon>("RewardAnimatedIcon");
}

}  // namespace Tamsel
