// The base of the components behind the settings screen and the in-level menu.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/scene/Component.h"

namespace Ostrel {

/// The preferences hold the one settings map, so all managers share it without keeping a copy.
class AbstractSettingsManager : public Component {
 public:
  static constexpr char kPreferencesKey[] = "ostrel.settings";
  // The switches.
  static constexpr char kMusic[] = "Music", kSfx[] = "Sfx", kHaptic[] = "Haptic",
                        kNotifications[] = "Notifications";

  virtual void Initialize() = 0;
  virtual void OnInteractionInvoked(int interactionID) = 0;

  /// Empty when there is none. A switch that is missing, or a damaged map, gives the default.
  static std::string SavedSetting(std::string_view name);
  static bool IsOn(std::string_view name) { return SavedSetting(name) == "True"; }

  /// Raised after every write.
  Event<> OnSettingsUpdated;

 protected:
  /// Stores the map as it reads now, which fills in the defaults and reports and replaces a damaged one.
  void WriteSavedSettings();
  void WriteSavedSetting(std::string_view name, std::string_view value);
  /// Flips a switch and gives its new state.
  bool ToggleSetting(std::string_view name);
  /// Hands the state of `kMusic`, `kSfx` or `kHaptic` to the mixer or the haptics.
  static void ApplyFeedbackSetting(std::string_view name);

  [[noreturn]] static void ThrowUnknownInteraction(int interactionID);
};

}  // namespace Ostrel
