/*
 * Derives from a kept win what the backend is to book and which of its writes are still due,
 * working from the record's own fields alone.
 */
#include "play/service/PendingLevelResult.h"

#include <algorithm>

#include "core/Constants.h"

namespace Tamsel {

namespace {

// A name that is missing reads as 0, the same as a stored 0; of duplicates the first counts.
int64_t ValueOf(const std::vector<StatChange>& changes, std::string_view name) {
  const auto found = std::ranges::find(changes, name, &StatChange::Name);
  return found == changes.end() ? 0 : found->Value;
}

}  // namespace

LevelWin PendingLevelResult::Win() const {
  const bool replay = Round > 0;
  const int64_t levelAfter = ValueOf(Progression, Constants::CURRENT_LEVEL_ID);
  // Level 40 won with Round 0 and a "current_round" of 1 in the progression gives place 40 and
  // LastLevel true. With Round 2 the place is the progression's "current_level", and LastLevel is
  // false.
  LevelWin win{.PlaceLevel = replay ? levelAfter : LevelPlayed,
               .PlaceRound = Round,
               .LastLevel = !replay && ValueOf(Progression, Constants::CURRENT_ROUND) > 0,
               .CountsStreak = levelAfter >= Constants::MIN_LEVEL_WIN_STREAK_START,
               .Coins = IsDone(kCoins) ? 0 : Coins};
  for (const auto& [kind, count] : Collected) win.Collected[kind + "_collected"] = count;
  return win;
}

std::vector<StatChange> PendingLevelResult::StatChanges() const {
  std::vector<StatChange> changes = Progression;
  // The names match those that Win gives its collected items.
  for (const auto& [kind, count] : Collected)
    changes.push_back({kind + "_collected", count, StatOperator::Delta});
  return changes;
}

// With Coins at 0, a result is complete once score, stats and events are confirmed.
bool PendingLevelResult::IsDone(const std::string& write) const {
  return Confirmed.contains(write) || (write == kCoins && Coins <= 0);
}

bool PendingLevelResult::IsComplete() const {
  return std::ranges::all_of(std::initializer_list<const char*>{kScore, kStats, kCoins, kEvents},
                             [&](const char* write) { return IsDone(write); });
}

}  // namespace Tamsel
