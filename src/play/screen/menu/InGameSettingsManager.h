// Carries out the entries of the in-level menu.
#pragma once

#include "platform/base/Namespaces.h"
#include "ui/settings/AbstractSettingsManager.h"

namespace Tamsel {

enum class MenuInteraction { ToggleMusic = 1, ToggleSFX, ToggleHaptic, LeaveGame };

class InGameSettingsManager : public AbstractSettingsManager {
 public:
  void Initialize() override { WriteSavedSettings(); }
  /// Takes a `MenuInteraction`.
  void OnInteractionInvoked(int interactionID) override;

  /// The switch that an entry flips; empty when it flips none.
  static std::string_view SettingOf(MenuInteraction interaction);
};

}  // namespace Tamsel
