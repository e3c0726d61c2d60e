/*
 * Builds the popups of startup, waits on them as coroutines, and gives back no more than the
 * caller must act on. NoticePopup fills the shared one-button template for most prompts, while
 * AskToTryAgain uses the connection popup. The three "try again" prompts go through
 * AskBeforeTheGame, which brings its own popup stack; the damage notices and the update prompt use
 * the stack of the UI system and so need it initialised.
 */
#include "app/startup/StartupPrompts.h"

#include <fmt/format.h>

#include "platform/backend/system/SystemsContainer.h"
#include "ui/UISystem.h"
#include "ui/dialogs/ConnectionLostPopup.h"
#include "ui/dialogs/GeneralPopup.h"
#include "ui/popups/PopupsResources.h"

namespace Tamsel {

namespace {
/// Before the UI system has initialised, which it does last, and so without its stack. The callers are
/// coroutines, so that a popup that cannot be made fails their task.
template <class T>
Task<> AskBeforeTheGame(Handle<T> popup) {
  // This stack lives in the coroutine's frame, so it lasts across each wait below and goes away
  // once the popup has closed.
  Popups popups(EngineLog());
  co_await popups.OpenAsync(popup);
  // OpenAsync can end without the popup being open. Throwing here keeps the next line from waiting
  // for an answer to something the player cannot see.
  if (!popups.IsOpen(popup)) throw Error("The popup did not open.");
  co_await popups.InteractAsync(popup);
  co_await popups.CloseAsync(popup);
}

/// What the player is told of a damaged save; {0} is where it was kept.
const char* DamagedSaveText(SaveLoss loss) {
  // Everything, and any value without a case of its own, leaves the switch for the text at the
  // end, so the function never returns null.
  switch (loss) {
    case SaveLoss::SideRecords:
      return "Part of your saved game could not be read. Your progress, coins and goods are kept. The "
             "damaged file is kept as {0}.";
    case SaveLoss::LatestChanges:
      return "The end of your saved game could not be read, so your latest progress may be lost. The damaged "
             "file is kept as {0}.";
    case SaveLoss::PlayerRecords:
      return "Part of your saved game could not be read, so some of your progress, coins or goods may be "
             "lost; the rest is kept. The damaged file is kept as {0}.";
    case SaveLoss::Everything:
      break;
  }
  return "Your saved game could not be read, so a new game begins. The old file is kept as {0}.";
}

/// A message with one button, under the icon that shows what it says.
Handle<GeneralPopup> NoticePopup(std::string icon, std::string header, std::string information,
                                 std::string button) {
  const auto popup =
      GetSystem<UISystem>().InstantiatePopup<GeneralPopup>(PopupsResources::GeneralPopupTemplate);
  popup->Initialize({.HeaderText = std::move(header),
                     .InformationText = std::move(information),
                     .ActionButton1Text = std::move(button),
                     .IconName = std::move(icon)});
  return popup;
}
}  // namespace

Task<> AskToTryAgain() {
  const auto popup =
      GetSystem<UISystem>().InstantiatePopup<ConnectionLostPopup>(PopupsResources::ConnectionLostPopup);
  popup->Initialize("Try Again");
  co_await AskBeforeTheGame(popup);
}

Task<> AskToTryAgainAfterAnError() {
  co_await AskBeforeTheGame(NoticePopup("Warning", "Error",
                                        "Something went wrong while loading your progress, please try again.",
                                        "Try Again"));
}

Task<> AskToLetTheGameSave(std::string folder) {
  co_await AskBeforeTheGame(NoticePopup(
      "SaveBlocked", "Cannot Save",
      fmt::format("Your progress cannot be saved in {0}. Let the game write there, then try again.", folder),
      "Try Again"));
}

Task<> TellOfDamagedSave(std::string copy, SaveLoss loss) {
  // The text is picked at run time, so fmt cannot check it while compiling, hence fmt::runtime.
  // Each text in DamagedSaveText must therefore use no placeholder but {0}.
  co_await GetSystem<UISystem>().GetPopups().AskAsync(NoticePopup(
      "SaveDamaged", "Saved Game Damaged", fmt::format(fmt::runtime(DamagedSaveText(loss)), copy), "Okay"));
}

Task<> TellOfDamagedLevels(std::vector<DamagedLevelFile> files) {
  std::string lost;
  for (const DamagedLevelFile& file : files) {
    // A first level of 0 marks a file whose loss leaves nothing to play. Otherwise 7 and 7 give
    // "Level 7", and 21 and 40 give "Levels 21 to 40". Each sentence ends in a space so that the
    // next one, or the closing advice, can follow directly.
    if (file.FirstLevel == 0) {
      lost += fmt::format("{0} could not be read, so no level can be played. ", file.Path);
    } else if (file.FirstLevel == file.LastLevel) {
      lost += fmt::format("Level {0} could not be read from {1}. ", file.FirstLevel, file.Path);
    } else {
      lost += fmt::format("Levels {0} to {1} could not be read from {2}. ", file.FirstLevel, file.LastLevel,
                          file.Path);
    }
  }
  co_await GetSystem<UISystem>().GetPopups().AskAsync(
      NoticePopup("SaveDamaged", "Levels Damaged", lost + "Install the game again to mend this.", "Okay"));
}

Task<bool> AskToUpdate() {
  Popups& popups = GetSystem<UISystem>().GetPopups();
  const auto popup = NoticePopup("Update", "Update Required", "Please update the game", "Update");
  co_await popups.OpenAsync(popup);
  co_return co_await popups.InteractAsync(popup) == GeneralPopup::InteractionType::Action1;
}

}  // namespace Tamsel
