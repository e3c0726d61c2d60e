// The popups that can stand between the splash screen and the game.
#pragma once

#include <string>

#include "platform/base/Task.h"
#include "play/catalogue/LevelCatalogue.h"

namespace Tamsel {

/// Ends when the player has chosen "Try Again". Fails when the popup cannot be shown.
Task<> AskToTryAgain();

/// Ends when the player, told that nothing can be saved in `folder`, has chosen "Try Again". Fails when the
/// popup cannot be shown.
Task<> AskToLetTheGameSave(std::string folder);

/// Ends when the player has read that the saved game could not be read, and is kept as `copy`.
Task<> TellOfDamagedSave(std::string copy);

/// Ends when the player has read which files of the game's levels could not be read, and which levels they
/// cost.
Task<> TellOfDamagedLevels(std::vector<DamagedLevelFile> files);

/// Whether the player chose to update. The popup stays open, since this build may not be played.
Task<bool> AskToUpdate();

}  // namespace Tamsel
