/*
 * Turns taps on the settings page into actions, chosen by interaction number. Switches flip a
 * saved setting and apply it at once, while longer jobs such as renaming or deleting the account
 * are coroutines started detached, so the tap handler returns without waiting for them. The
 * player's name and id come from the server session, and the saved copies are written from it, so
 * the server service must be there before Initialize runs.
 */
#include "home/settings/SettingsManager.h"

#include "core/BackgroundCall.h"
#include "core/config/ResourcesSystem.h"
#include "core/notifications/MobileNotificationsSystem.h"
#include "core/store/InAppReviewSystem.h"
#include "home/leaderboard/LeaderboardScreen.h"
#include "home/settings/SupportContact.h"
#include "platform/backend/BackendErrors.h"
#include "platform/backend/services/GameServerService.h"
#include "platform/backend/system/SystemsContainer.h"
#include "platform/engine/AppEnvironment.h"
#include "platform/storage/DeviceStorage.h"
#include "ui/UISystem.h"
#include "ui/dialogs/ChangeUsernamePopup.h"
#include "ui/dialogs/GeneralPopup.h"
#include "ui/popups/PopupsResources.h"

namespace Tamsel {

namespace {
GameServerService& Server() { return GetSystem<GameServerService>(); }
const ConfigurationData& Configuration() { return GetSystem<ResourcesSystem>().ConfigurationData(); }
void EnableNotifications(bool on) { GetSystem<MobileNotificationsSystem>().SetEnabledNotifications(on); }
}  // namespace

void SettingsManager::Initialize() {
  for (const char* name : {kMusic, kSfx, kHaptic}) ApplyFeedbackSetting(name);
  EnableNotifications(IsOn(kNotifications));
  WriteSavedSetting(kUsername, Server().Session().Username);
  WriteSavedSetting(kPlayerId, Server().UserId());
}

// Any name but these two is looked up among the saved settings.
std::string SettingsManager::Setting(std::string_view name) {
  if (name == kUsername) return Server().Session().Username;
  if (name == kPlayerId) return Server().UserId();
  return SavedSetting(name);
}

void SettingsManager::OnInteractionInvoked(int interactionID) {
  using enum SettingsInteractionsIDs;
  auto& device = AppEnvironment::Current();
  // The numbers run from 1 for MusicButton to 11 for DeleteButton. One outside that range matches
  // no case and reaches the throw at the end.
  switch (static_cast<SettingsInteractionsIDs>(interactionID)) {
    case MusicButton:
      return ToggleFeedbackSetting(kMusic);
    case SfxButton:
      return ToggleFeedbackSetting(kSfx);
    case HapticButton:
      return ToggleFeedbackSetting(kHaptic);
    case Notification:
      return EnableNotifications(ToggleSetting(kNotifications));
    case UsernameButton:
      return OnChangeUsernameClickedAsync().Detach();
    case IDButton:
      return device.CopyToClipboard(Server().UserId());
    case RateUsButton:
      return GetSystem<InAppReviewSystem>().TriggerNativeInAppReview().Detach();
    case SupportButton:
      return ContactSupport().Detach();
    case ToSButton:
      // OpenUrl gives back a value, which a void method can't return, so the return stands on its
      // own line.
      device.OpenUrl(Configuration().TermsOfServiceUrl);
      return;
    case PrivacyPolicyButton:
      device.OpenUrl(Configuration().PrivacyPolicyUrl);
      return;
    case DeleteButton:
      return DeleteServerAccount().Detach();
  }
  ThrowUnknownInteraction(interactionID);
}

void SettingsManager::ToggleFeedbackSetting(std::string_view name) {
  // The flip comes first, because applying is given only the name and has to find the new value
  // saved.
  ToggleSetting(name);
  ApplyFeedbackSetting(name);
}

// Asks for a name in a popup and hands a submitted one to ValidateNewUsername in the background,
// so the popup closes without waiting for the server. Any other answer only closes it.
Task<> SettingsManager::OnChangeUsernameClickedAsync() {
  auto& ui = GetSystem<UISystem>();
  const auto popup = ui.InstantiatePopup<ChangeUsernamePopup>(PopupsResources::ChangeUsernamePopupTemplate);
  popup->Initialize(Server().Session().Username);
  co_await ui.GetPopups().OpenAsync(popup);
  const auto answer = co_await ui.GetPopups().InteractAsync(popup);
  if (answer.CurrentInteraction == ChangeUsernamePopup::InteractionType::Submit) {
    RunInBackground("change the username", ValidateNewUsername(answer.NewUsername));
    EngineLog().Info("a submit was invoked with the current username being {0}", answer.NewUsername);
  } else {
    EngineLog().Info("An Interaction of type: Close was invoked");
  }
  co_await ui.GetPopups().CloseAsync(popup);
  popup->GetNode().Destroy();
}

// An unchanged name ends here without a request. A ServerError is logged and goes no further; any
// other failure is thrown on to whoever runs the task. Only a successful change reaches the saved
// name and the leaderboards.
Task<> SettingsManager::ValidateNewUsername(std::string username) {
  if (username == Server().Session().Username) co_return;
  const auto error = co_await ErrorOf(Server().Client().UpdateAccountAsync(username));
  if (Is<ServerError>(error)) {
    // The old name stays. The player typed it, so it goes to the log as an argument only.
    EngineLog().Warn("The name {0} was refused: {1}", username, Describe(error));
    co_return;
  }
  if (error) std::rethrow_exception(error);
  WriteSavedSetting(kUsername, Server().Session().Username);
  // That page keeps its rows between showings.
  co_await GetSystem<UISystem>().RefreshScreen<LeaderboardScreen>();
}

// One popup serves for both the question and the error message. DestroyOnClose is false so that it
// can be filled and opened a second time, which leaves it to this method to destroy it at the end.
Task<> SettingsManager::DeleteServerAccount() {
  auto& ui = GetSystem<UISystem>();
  Popups& popups = ui.GetPopups();
  const auto popup = ui.InstantiatePopup<GeneralPopup>(PopupsResources::GeneralPopupTemplate);
  popup->Initialize({.HeaderText = "Delete Account",
                     .InformationText = "Are you sure you want to delete your account?\nIt can't be undone!",
                     .ActionButton1Text = "No",
                     .ActionButton2Text = "Yes",
                     .HasExitButton = true,
                     .DestroyOnClose = false});
  co_await popups.OpenAsync(popup);

  // Action2 is the second button, "Yes". Any other answer skips to the closing below and leaves
  // the account alone.
  if (co_await popups.InteractAsync(popup) == GeneralPopup::InteractionType::Action2) {
    const auto error = co_await ErrorOf(Server().Client().DeleteAccountAsync());
    if (!error) {
      // The game quits next, and as it leaves the foreground it would hand the deleted player's reminders to
      // the device and keep a copy of them.
      EnableNotifications(false);
      DeleteAllPreferences();
      AppEnvironment::Current().Quit();
      co_return;
    }
    // Closed before it is filled again, so that the question doesn't change its text in front of
    // the player.
    co_await popups.CloseAsync(popup);
    EngineLog().Error("Error while trying to delete Account, please try again later: {0}", Describe(error));
    popup->Initialize({.HeaderText = "Error",
                       .InformationText =
                           "Something went wrong while trying to delete your Account, please try again later",
                       .ActionButton1Text = "Ok",
                       .IconName = "Warning",
                       .DestroyOnClose = false});
    co_await popups.OpenAsync(popup);
    co_await popups.InteractAsync(popup);
  }
  co_await popups.CloseAsync(popup);
  popup->GetNode().Destroy();
}

}  // namespace Tamsel
