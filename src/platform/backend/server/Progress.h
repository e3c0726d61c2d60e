// The caller's stats and tutorial steps, and the wins that move the player on.
//
// The player's place, the level to play next and the replay round past the last level, is moved by the wins
// alone. A win names the place where it was won, so that the backend, not the game, works out where it takes
// the player and whether it pays: a place already passed pays nothing and moves nothing, and a win from a
// place still ahead waits until the wins before it have arrived, or until a win tells that the device that
// won it keeps none of those, which are then lost for good.
#pragma once

#include "platform/backend/records/LevelWin.h"
#include "platform/backend/records/StatRecord.h"
#include "platform/backend/server/Call.h"

namespace Ostrel {

IdMap<StatRecord> StatsOf(const Call& call);
void SaveStats(const Call& call, const IdMap<StatRecord>& stats);
/// The stat's highest value follows.
void ChangeStat(IdMap<StatRecord>& stats, const StatChange& change);

/// Moves the player on from the win's place and pays its coins, once for each place; the items collected
/// count whatever the place. Gives whether the win moved the player, or waits for the places before it.
Json BookLevelWin(const Call& call, const LevelWin& win);

/// Keeps the higher of `step` and the stored one.
void ReachTutorialStep(const Call& call, const std::string& id, int step);
IdMap<int> TutorialStepsOf(const Call& call);

}  // namespace Ostrel
