/*
 * Binds the UI component classes to the text names under which the registry knows them. It runs
 * straight through and keeps no state of its own; what it adds lives in the registry that the
 * caller passes in.
 */
#include "ui/UiComponents.h"

#include "platform/engine/templates/ComponentRegistry.h"
#include "ui/UISystem.h"
#include "ui/dialogs/ChangeUsernamePopup.h"
#include "ui/dialogs/ConnectionLostPopup.h"
#include "ui/dialogs/GeneralPopup.h"
#include "ui/dialogs/LoadingPopup.h"
#include "ui/dialogs/StayTunedPopup.h"
#include "ui/dialogs/SuperNovaStreakPopup.h"
#include "ui/lists/RecyclableScrollView.h"
#include "ui/screens/SafeArea.h"
#include "ui/screens/ScrollNavigator.h"
#include "ui/screens/SwitchNavigator.h"
#include "ui/shell/CompanySplashSceneController.h"
#include "ui/shell/FirstScreenBackdrop.h"
#include "ui/shell/MainMenuScreen.h"
#include "ui/shell/SplashScreen.h"
#include "ui/shell/TabScreen.h"
#include "ui/widgets/ButtonSoundPlayer.h"
#include "ui/widgets/ToggleSwitch.h"

namespace Tamsel {

// The names are plain literals equal to the class names, and nothing ties the two together:
// renaming a class leaves its key as it was, and changing a key affects whatever looks it up. A
// new component needs its own line here to be registered by this function.
void RegisterUiComponents(ComponentRegistry& registry) {
  registry.Add<ButtonSoundPlayer>("ButtonSoundPlayer");
  registry.Add<RecyclableScrollView>("RecyclableScrollView");
  registry.Add<SafeArea>("SafeArea");
  registry.Add<ScrollNavigator>("ScrollNavigator");
  registry.Add<ScrollRectNested>("ScrollRectNested");
  registry.Add<ScrollSnapRect>("ScrollSnapRect");
  registry.Add<SwitchNavigator>("SwitchNavigator");
  registry.Add<UISystem>("UISystem");
  registry.Add<ToggleSwitch>("ToggleSwitch");

  // Besides the dialogs, this group holds the two loading animations, which are components in
  // their own right.
  registry.Add<ChangeUsernamePopup>("ChangeUsernamePopup");
  registry.Add<ConnectionLostPopup>("ConnectionLostPopup");
  registry.Add<GeneralPopup>("GeneralPopup");
  registry.Add<LoadingPopup>("LoadingPopup");
  registry.Add<LoadingRotatingIconAnimation>("LoadingRotatingIconAnimation");
  registry.Add<LoadingTextAnimation>("LoadingTextAnimation");
  registry.Add<StayTunedPopup>("StayTunedPopup");
  registry.Add<SuperNovaStreakPopup>("SuperNovaStreakPopup");

  registry.Add<BottomBarButton>("BottomBarButton");
  registry.Add<ChallengesScreen>("ChallengesScreen");
  registry.Add<CompanySplashSceneController>("CompanySplashSceneController");
  registry.Add<FirstScreenBackdrop>("FirstScreenBackdrop");
  // The key repeats the spelling of the class, so correcting one does not correct the other.
  registry.Add<MainMenuButtomBar>("MainMenuButtomBar");
  registry.Add<MainMenuScreen>("MainMenuScreen");
  registry.Add<SplashScreen>("SplashScreen");
  registry.Add<TeamsScreen>("TeamsScreen");
}

}  // namespace Tamsel
