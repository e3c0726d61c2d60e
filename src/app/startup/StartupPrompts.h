// The two popups that can stand between the splash screen and the game.
#pragma once

#include "platform/base/Task.h"

namespace Tamsel {

/// Ends when the player has chosen "Try Again". Fails when the popup cannot be shown.
Task<> AskToTryAgain();

/// Whether the player chose to update. The popup stays open, since this build may not be played.
Task<bool> AskToUpdate();

}  // namespace Tamsel
