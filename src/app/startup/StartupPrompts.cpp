#include "app/startup/StartupPrompts.h"

#include <fmt/format.h>

#include "platform/backend/system/SystemsContainer.h"
#include "ui/UISystem.h"
#include "ui/dialogs/ConnectionLostPopup.h"
#include "ui/dialogs/GeneralPopup.h"
#include "ui/popups/PopupsResources.h"

namespace Tamsel {

namespace {
/// Before the UI system has initialised, which it does last, and so without its stack.
template <class T>
Task<> AskBeforeTheGame(Handle<T> popup) {
  Popups popups(EngineLog());
  co_await popups.OpenAsync(popup);
  if (!popups.IsOpen(popup)) throw Error("The popup did not open.");
  co_await popups.InteractAsync(popup);
  co_await popups.CloseAsync(popup);
}
}  // namespace

Task<> AskToTryAgain() {
  const auto popup =
      GetSystem<UISystem>().InstantiatePopup<ConnectionLostPopup>(PopupsResources::ConnectionLostPopup);
  popup->Initialize("Try Again");
  return AskBeforeTheGame(popup);
}

Task<> AskToLetTheGameSave(std::string folder) {
  const auto popup =
      GetSystem<UISystem>().InstantiatePopup<GeneralPopup>(PopupsResources::GeneralPopupTemplate);
  popup->Initialize(
      {.HeaderText = "Cannot Save",
       .InformationText = fmt::format(
           "Your progress cannot be saved in {0}. Let the game write there, then try again.", folder),
       .ActionButton1Text = "Try Again",
       .IconName = "BrokenHeart"});
  return AskBeforeTheGame(popup);
}

Task<> TellOfDamagedSave(std::string copy) {
  auto& ui = GetSystem<UISystem>();
  const auto popup = ui.InstantiatePopup<GeneralPopup>(PopupsResources::GeneralPopupTemplate);
  popup->Initialize(
      {.HeaderText = "Saved Game Damaged",
       .InformationText = fmt::format(
           "Your saved game could not be read, so a new game begins. The old file is kept as {0}.", copy),
       .ActionButton1Text = "Okay",
       .IconName = "BrokenHeart"});
  co_await ui.GetPopups().AskAsync(popup);
}

Task<bool> AskToUpdate() {
  auto& ui = GetSystem<UISystem>();
  const auto popup = ui.InstantiatePopup<GeneralPopup>(PopupsResources::GeneralPopupTemplate);
  popup->Initialize({.HeaderText = "Update Required",
                     .InformationText = "Please update the game",
                     .ActionButton1Text = "Update",
                     .IconName = "BrokenHeart"});
  co_await ui.GetPopups().OpenAsync(popup);
  co_return co_await ui.GetPopups().InteractAsync(popup) == GeneralPopup::InteractionType::Action1;
}

}  // namespace Tamsel
