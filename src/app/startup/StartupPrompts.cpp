#include "app/startup/StartupPrompts.h"

#include "platform/backend/system/SystemsContainer.h"
#include "ui/UISystem.h"
#include "ui/dialogs/ConnectionLostPopup.h"
#include "ui/dialogs/GeneralPopup.h"
#include "ui/popups/PopupsResources.h"

namespace Tamsel {

Task<> AskToTryAgain() {
  // The UI system is the last to initialise, so it has no stack of its own yet.
  Popups popups(EngineLog());
  const auto popup =
      GetSystem<UISystem>().InstantiatePopup<ConnectionLostPopup>(PopupsResources::ConnectionLostPopup);
  popup->Initialize("Try Again");
  co_await popups.OpenAsync(popup);
  if (!popups.IsOpen(popup)) throw Error("The popup did not open.");
  co_await popups.InteractAsync(popup);
  co_await popups.CloseAsync(popup);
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
