// Applies the stored switches at the start, and carries out the buttons of the settings page.
#pragma once

#include "ui/settings/AbstractSettingsManager.h"

namespace Tamsel {

class SettingsManager : public AbstractSettingsManager {
 public:
  static constexpr char kUsername[] = "Username", kPlayerId[] = "PlayerId";

  enum class SettingsInteractionsIDs {
    MusicButton = 1,
    SfxButton,
    HapticButton,
    Notification,
    UsernameButton,
    IDButton,
    RateUsButton,
    SupportButton,
    ToSButton,
    PrivacyPolicyButton,
    DeleteButton
  };

  void Initialize() override;
  void OnInteractionInvoked(int interactionID) override;

  /// A saved setting, but the name and the id are always the session's: the device's copy of them goes with
  /// its other preferences when the start finds that it made a new account, which may be after this page
  /// wrote them.
  static std::string Setting(std::string_view name);

 private:
  void ToggleFeedbackSetting(std::string_view name);
  Task<> OnChangeUsernameClickedAsync();
  Task<> ValidateNewUsername(std::string username);
  Task<> DeleteServerAccount();
};

}  // namespace Tamsel
