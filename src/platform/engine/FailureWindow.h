// Tells the player why the game cannot go on, in a window of its own, for a game started from a desktop menu
// has no terminal to read.
#pragma once

#include <string>

#include "platform/base/Namespaces.h"

namespace Ostrel {

/// Waits for the player to close it. Needs no renderer, so it serves before the game's window opens or after
/// it failed; where there is no display, it shows nothing and returns at once.
void ShowFailureWindow(const std::string& title, const std::string& message);

/// Where the window is shown by a run of the program of its own, `main` hands its arguments to this before
/// anything else: true for that run, once the player has closed the window, and then the run ends.
bool ShowsOnlyFailureWindow(int argc, char** argv);

}  // namespace Ostrel
