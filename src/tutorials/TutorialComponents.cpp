/*
 * Pairs each name that a template may give a component with the C++ class to build for it. It
 * covers the tutorial root, the handler, the two pointers and the steps, and it hands everything
 * to the registry it is given, keeping no state. A new component needs its include and one more
 * `Add` here before a template can name it.
 */
#include "tutorials/TutorialComponents.h"

#include "platform/engine/templates/ComponentRegistry.h"
#include "tutorials/TutorialContainer.h"
#include "tutorials/TutorialsHandler.h"
#include "tutorials/pointers/JellyTutorialPointer.h"
#include "tutorials/pointers/TutorialPointer.h"
#include "tutorials/steps/board/JellyPlacePieceGameplayStep.h"
#include "tutorials/steps/board/TapToContinueGameplayStep.h"
#include "tutorials/steps/boosters/JellyClickBoosterGameplayStep.h"
#include "tutorials/steps/boosters/JellyClickPrelevelBoosterGameplayStep.h"
#include "tutorials/steps/boosters/JellyUseBoosterStep.h"
#include "tutorials/steps/boosters/PreLevelBoosterTutorialStep6.h"
#include "tutorials/steps/boosters/PreLevelBoostersTutorialStep1.h"
#include "tutorials/steps/events/BCEventTutorialStep1.h"
#include "tutorials/steps/events/JellyPassTutorialSteps.h"
#include "tutorials/steps/events/LotusQuestTutorialStep.h"

namespace Tamsel {

void RegisterTutorialComponents(ComponentRegistry& registry) {
  // The name is a separate string that the compiler does not check against the class: renaming a
  // class leaves the name that templates use as it was, and a mistyped name still compiles.
  registry.Add<TutorialContainer>("TutorialContainer");
  registry.Add<TutorialsHandler>("TutorialsHandler");
  registry.Add<JellyTutorialPointer>("JellyTutorialPointer");
  registry.Add<TutorialPointer>("TutorialPointer");
  registry.Add<JellyPlacePieceGameplayStep>("JellyPlacePieceGameplayStep");
  registry.Add<TapToContinueGameplayStep>("TapToContinueGameplayStep");
  registry.Add<JellyClickBoosterGameplayStep>("JellyClickBoosterGameplayStep");
  registry.Add<JellyClickPrelevelBoosterGameplayStep>("JellyClickPrelevelBoosterGameplayStep");
  registry.Add<JellyUseBoosterStep>("JellyUseBoosterStep");
  // This name has "Booster" in the singular, the next one "Boosters" in the plural; the templates
  // have to match each exactly.
  registry.Add<PreLevelBoosterTutorialStep6>("PreLevelBoosterTutorialStep6");
  registry.Add<PreLevelBoostersTutorialStep1>("PreLevelBoostersTutorialStep1");
  registry.Add<BCEventTutorialStep1>("BCEventTutorialStep1");
  registry.Add<JellyPassTutorialStep1>("JellyPassTutorialStep1");
  registry.Add<JellyPassTutorialStep2>("JellyPassTutorialStep2");
  registry.Add<JellyPassTutorialStep3>("JellyPassTutorialStep3");
  registry.Add<JellyPassTutorialStep4>("JellyPassTutorialStep4");
  using Topic = LotusQuestTutorialStep::Topic;
  // One class stands behind three names, and the topic passed along tells them apart.
  registry.Add<LotusQuestTutorialStep>("LotusQuestTutorialStep1", Topic::Players);
  registry.Add<LotusQuestTutorialStep>("LotusQuestTutorialStep2", Topic::Stones);
  registry.Add<LotusQuestTutorialStep>("LotusQuestTutorialStep3", Topic::Prize);
}

}  // namespace Tamsel
