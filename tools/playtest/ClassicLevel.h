// Plays the classic level that is on the stage, by touches.
#pragma once

#include <string>

#include "playtest/Playtest.h"

namespace Tamsel::ClassicLevel {

/// The "level" member of the state; null outside a classic level.
Json Report();

// These throw when a player could not do it. Neither waits for the move to end.

/// Drags the offered piece until the bottom left corner of its shape is over the cell, and lets go.
void Place(Playtest& playtest, Vec2Int anchor);
/// Presses the booster's button, and drags a filler to the cell.
void Use(Playtest& playtest, const std::string& booster, Vec2Int cell);

/// Puts the piece where the bot would, or presses the booster that is being taught. False when it can do
/// neither.
bool PlayBotMove(Playtest& playtest);

}  // namespace Tamsel::ClassicLevel
