/*
 * Adds components to the registry that the caller passes in, each under a name equal to that of
 * its class, and keeps no state of its own.
 */
#include "harness/HarnessComponents.h"

#include "harness/console/ConsoleInputRow.h"
#include "harness/console/DebugConsolePackage.h"
#include "harness/scenes/GameCardAnimTest.h"
#include "harness/scenes/GameEndAnimationTest.h"
#include "harness/scenes/GameplayVfxTest.h"
#include "harness/scenes/JumpingRewardsTest.h"
#include "harness/scenes/MainMenuAnimationTest.h"
#include "harness/scenes/MainMenuRewardAnimations.h"
#include "harness/scenes/SimpleLoadSplash.h"
#include "harness/scenes/SupernovaMainmenuHit.h"
#include "harness/scenes/TestObstacleBreakAnimationController.h"

namespace Tamsel {

// The type and its name are given separately, so renaming a class leaves the registered string as
// it was, and the compiler does not notice when the two differ. A new component needs both its
// include above and a line here.
void RegisterHarnessComponents(ComponentRegistry& registry) {
  registry.Add<ConsoleInputRow>("ConsoleInputRow");
  registry.Add<DebugConsolePackage>("DebugConsolePackage");
  registry.Add<GameCardAnimTest>("GameCardAnimTest");
  registry.Add<GameEndAnimationTest>("GameEndAnimationTest");
  registry.Add<GameplayVfxTest>("GameplayVfxTest");
  registry.Add<JumpingRewardsTest>("JumpingRewardsTest");
  registry.Add<MainMenuAnimationTest>("MainMenuAnimationTest");
  registry.Add<MainMenuRewardAnimations>("MainMenuRewardAnimations");
  registry.Add<SimpleLoadSplash>("SimpleLoadSplash");
  registry.Add<SupernovaMainmenuHit>("SupernovaMainmenuHit");
  registry.Add<TestObstacleBreakAnimationController>("TestObstacleBreakAnimationController");
}

}  // namespace Tamsel
