/*
 * Turns a pressed menu entry into its effect. Leaving goes to the gameplay service; the other
 * entries flip a saved setting, which is then applied to the feedback.
 */
#include "play/screen/menu/InGameSettingsManager.h"

#include "platform/backend/system/SystemsContainer.h"
#include "play/service/BaseGameplaySystem.h"

namespace Tamsel {

std::string_view InGameSettingsManager::SettingOf(MenuInteraction interaction) {
  switch (interaction) {
    case MenuInteraction::ToggleMusic:
      return kMusic;
    case MenuInteraction::ToggleSFX:
      return kSfx;
    case MenuInteraction::ToggleHaptic:
      return kHaptic;
    default:
      // The empty result covers LeaveGame and numbers outside the enumeration, such as 0, since
      // the entries start at 1.
      return {};
  }
}

void InGameSettingsManager::OnInteractionInvoked(int interactionID) {
  const auto interaction = static_cast<MenuInteraction>(interactionID);
  // Handled first, because LeaveGame has no setting and would count as unknown below.
  if (interaction == MenuInteraction::LeaveGame) {
    return GetSystem<BaseGameplaySystem>().PauseMenuLeaveGameInvoked();
  }
  const std::string_view setting = SettingOf(interaction);
  if (setting.empty()) ThrowUnknownInteraction(interactionID);
  ToggleSetting(setting);
  // Applied after the flip, so that it works from the new value.
  ApplyFeedbackSetting(setting);
}

}  // namespace Tamsel
