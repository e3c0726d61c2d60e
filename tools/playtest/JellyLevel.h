// Plays the jelly level that is on the stage, by touches.
#pragma once

#include <string>

#include "playtest/Playtest.h"

namespace Tamsel::JellyLevel {

/// The "level" member of the state; null outside a level.
Json Report();
/// Whether a level is on the stage and waits for a move.
bool TakesInput();

// These throw when a player could not do it. Neither waits for the move to end.

/// Drags the piece in hand over the column and lets go.
void Drop(Playtest& playtest, int column);
/// Arms an in-game booster and taps the cell, or the shuffle's button. The bomb and the colour picker are
/// dropped into the cell's column, and the fireworks is tapped where it lies.
void Use(Playtest& playtest, const std::string& id, Vec2Int cell);

/// Drops the piece where the bot would. False, and nothing is done, when no jelly level waits for a move.
bool PlayBotMove(Playtest& playtest);

}  // namespace Tamsel::JellyLevel
