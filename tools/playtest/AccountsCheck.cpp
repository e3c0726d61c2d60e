/*
 * Compares what the home screen shows, and what the backend holds, with the accounts. A mismatch
 * on the screen is recorded through Contradict, while the verdict at the end comes from Reconcile.
 */
#include "playtest/AccountsCheck.h"

#include <fmt/format.h>

#include "playtest/Shown.h"

namespace Tamsel {

Holdings HoldingsOf(const PlayerSummary& player) {
  Holdings holdings{.level = player.level, .coins = player.coins};
  for (const auto& [id, count] : player.items) {
    // A count of 0 is left out, so {a: 2, b: 0} gives only a.
    if (count != 0) holdings.items[id] = count;
  }
  return holdings;
}

void CheckShownLevel(const Json& state, Accounts& accounts) {
  for (const auto& text : state["texts"]) {
    const std::string shown = text.get<std::string>();
    if (!shown.starts_with("Level ")) continue;
    if (const auto level = NumberIn(shown); level && *level != accounts.NextLevel())
      accounts.Contradict(
          fmt::format("the home screen shows \"{}\", but the next level is {}", shown, accounts.NextLevel()));
    // Only the first text that starts with "Level " is judged, even when no number is found in it.
    return;
  }
}

std::optional<std::string> CheckAtEnd(const Holdings& backend, Accounts& accounts) {
  if (const auto shown = ShownCoins(); shown && *shown != backend.coins)
    accounts.Contradict(
        fmt::format("the home screen shows {} coins, the backend holds {}", *shown, backend.coins));
  return accounts.Reconcile(backend);
}

}  // namespace Tamsel
