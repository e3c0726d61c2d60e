/*
 * Makes the level's behaviours known to the component registry by name; several of the classes
 * arrive through the header of `JellyGameManager`.
 */
#include "play/level/LevelComponents.h"

#include "platform/engine/templates/ComponentRegistry.h"
#include "play/level/JellyGameManager.h"
#include "play/screen/JellyGameplayScreen.h"
#include "play/screen/boosters/GameplayScreenBoosterBar.h"
#include "play/screen/boosters/PreLevelBoosterButton.h"

namespace Tamsel {

// Each key repeats its class name as a plain string. Renaming a class does not change its key, so
// the two must be kept in step by hand, and a new behaviour of the level needs its own line.
void RegisterLevelComponents(ComponentRegistry& registry) {
  registry.Add<BoosterButton>("BoosterButton");
  registry.Add<BoosterInfoHeader>("BoosterInfoHeader");
  registry.Add<GameEndAnimation>("GameEndAnimation");
  registry.Add<GameplayScreenBoosterBar>("GameplayScreenBoosterBar");
  registry.Add<GameplayTutorialUIHelper>("GameplayTutorialUIHelper");
  registry.Add<InGameSettings>("InGameSettings");
  registry.Add<InGameSettingsManager>("InGameSettingsManager");
  registry.Add<JellyBoardAnimations>("JellyBoardAnimations");
  registry.Add<JellyGameManager>("JellyGameManager");
  registry.Add<JellyGameplayScreen>("JellyGameplayScreen");
  registry.Add<JellyInputController>("JellyInputController");
  registry.Add<JellyLevelTargets>("JellyLevelTargets");
  registry.Add<PreLevelBoosterButton>("PreLevelBoosterButton");
  registry.Add<TargetGoalItem>("TargetGoalItem");
}

}  // namespace Tamsel
