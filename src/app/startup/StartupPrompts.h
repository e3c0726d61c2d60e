// The popups that can stand between the splash screen and the game.
#pragma once

#include <string>

#include "platform/backend/transport/ISaveHealth.h"
#include "platform/base/Task.h"
#include "play/catalogue/LevelCatalogue.h"

namespace Tamsel {

/// Ends when the player has chosen "Try Again". Fails when the popup cannot be shown.
Task<> AskToTryAgain();

/// Ends when the player, told that the progress could not be loaded, has chosen "Try Again". Fails when the
/// popup cannot be shown.
Task<> AskToTryAgainAfterAnError();

/// Ends when the player, told that nothing can be saved in `folder`, has chosen "Try Again". Fails when the
/// popup cannot be shown.
Task<> AskToLetTheGameSave(std::string folder);

/// Ends when the player has read that the saved game, or a part of it, could not be read, what that cost,
/// and that it is kept as `copy`.
Task<> TellOfDamagedSave(std::string copy, SaveLoss loss);

/// Ends when the player has read which files of the game's levels could not be read, and which levels they
/// cost.
Task<> TellOfDamagedLevels(std::vector<DamagedLevelFile> files);

/// Whether the player chose to update. The popup stays open, since this build may not be played.
Task<bool> AskToUpdate();

}  // namespace Tamsel
