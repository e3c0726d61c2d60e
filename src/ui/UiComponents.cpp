#include "ui/UiComponents.h"

#include "platform/engine/templates/ComponentRegistry.h"
#include "ui/UISystem.h"
#include "ui/screens/SafeArea.h"
#include "ui/screens/ScrollNavigator.h"
#include "ui/screens/SwitchNavigator.h"
#include "ui/widgets/ButtonSoundPlayer.h"
#include "ui/widgets/IdleMotion.h"
#include "ui/widgets/ToggleSwitch.h"

namespace Tamsel {

void RegisterUiComponents(ComponentRegistry& registry) {
  registry.Add<ButtonSoundPlayer>("ButtonSoundPlayer");
  registry.Add<IdleMotion>("IdleMotion");
  registry.Add<SafeArea>("SafeArea");
  registry.Add<ScrollNavigator>("ScrollNavigator");
  registry.Add<ScrollRectNested>("ScrollRectNested");
  registry.Add<ScrollSnapRect>("ScrollSnapRect");
  registry.Add<SwitchNavigator>("SwitchNavigator");
  registry.Add<UISystem>("UISystem");
  registry.Add<ToggleSwitch>("ToggleSwitch");
}

}  // namespace Tamsel
