// Reads the frames of the log that SQLite keeps beside the save, to find commits that damage cut off. SQLite
// stops at the first frame that fails its check and drops every frame after it without a word, so the start
// looks first, to keep a copy and tell the player.
#pragma once

#include <istream>

#include "platform/base/Namespaces.h"

namespace Ostrel::SaveLog {

/// How many frames of the log lie from its first frame that fails its check on and belong to no earlier
/// round of the log: SQLite drops them, and the commits in them. Past a header that fails its own check,
/// SQLite drops all, and anything that follows it counts as one.
/// None for a sound log, an empty one, one that a kill cut in the middle of a commit, and the frames that an
/// earlier round of the log left behind. A power cut in the middle of a commit that was never answered may
/// leave such frames too, and a transaction that spilled frames and was rolled back: the game makes neither
/// often. Reads any bytes.
int FramesPastDamage(std::istream& log);

}  // namespace Ostrel::SaveLog
