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

 private:
  void ToggleFeedbackSetting(std::string_view name);
  Task<> OnChangeUsernameClickedAsync();
  Task<> ValidateNewUsername(std::string username);
  Task<> DeleteServerAccount();
};

}  // namespace Tamsel
