/*
 * Keeps a player's books from what the game showed and sets them against the backend's holdings.
 * BeginAction numbers the actions, and the calls after it file their entries, observations and
 * contradictions under the number reached. Holdings are worked out only in Reconcile, which
 * replays the entries through Read once for each way the uncertain ones may have gone and keeps
 * the reading nearest to the backend. It returns nothing when no problem is found, else a report
 * of the problems and of how each uncertain entry was taken.
 */
#include "playtest/Accounts.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <set>

#include "platform/base/Errors.h"

namespace Tamsel {

namespace {
/// Each uncertain entry doubles the readings; a run that leaves more than this many is too long to tell.
constexpr int kMostUncertain = 20;

// An item that is missing counts as zero, so an entry used up to 0 equals no entry at all.
int64_t CountOf(const Holdings& holdings, const std::string& item) {
  const auto found = holdings.items.find(item);
  return found == holdings.items.end() ? 0 : found->second;
}

// Takes the items of both sides, as one that only a single side holds is a difference too.
std::set<std::string> ItemsOf(const Holdings& first, const Holdings& second) {
  std::set<std::string> items;
  for (const auto& [id, count] : first.items) items.insert(id);
  for (const auto& [id, count] : second.items) items.insert(id);
  return items;
}

/// The quantities that differ, each named as in the backend's state.
std::vector<std::string> Differences(const Holdings& backend, const Holdings& accounts) {
  std::vector<std::string> names;
  if (backend.level != accounts.level) names.emplace_back("level");
  if (backend.coins != accounts.coins) names.emplace_back("coins");
  for (const auto& item : ItemsOf(backend, accounts)) {
    if (CountOf(backend, item) != CountOf(accounts, item)) names.push_back(item);
  }
  return names;
}

// Takes the names that Differences gives. No item may have the id "level" or "coins", as it would
// be read as that quantity.
int64_t ValueOf(const Holdings& holdings, const std::string& name) {
  if (name == "level") return holdings.level;
  if (name == "coins") return holdings.coins;
  return CountOf(holdings, name);
}

// Adds up the gaps of all quantities: one level and 50 coins apart make 51. It is 0 only when
// nothing differs.
int64_t Distance(const Holdings& backend, const Holdings& accounts) {
  int64_t distance = 0;
  for (const auto& name : Differences(backend, accounts))
    distance += std::abs(ValueOf(backend, name) - ValueOf(accounts, name));
  return distance;
}

// The price is taken off here, so goods that cost 100 and hold 3 hammers change the coins by -100
// and the hammers by 3.
void Give(Holdings& holdings, const Goods& goods) {
  holdings.coins += goods.coins - goods.price;
  for (const auto& [id, count] : goods.items) holdings.items[id] += count;
}
}  // namespace

void Accounts::BeginAction(std::string command) { _commands.push_back(std::move(command)); }

// The entry is kept even when the level is not the expected one. The expectation then moves on
// from the level shown, while Read raises the level by one for each win.
void Accounts::Won(int level, int64_t coins) {
  _entries.push_back({.action = Actions(),
                      .kind = Kind::Win,
                      .what = fmt::format("level {}", level),
                      .goods = {.coins = coins}});
  if (level != _next) {
    Contradict(fmt::format("level {} was won, but the level after the last win is {}", level, _next));
  }
  _next = level + 1;
  ++_wins;
  _wonCoins += coins;
}

void Accounts::Opened(int level) {
  if (level == _next) return;
  Contradict(fmt::format("the game opened level {}, but the next level is {}", level, _next));
  // From here on the player follows the game, so that only a new fault is told.
  _next = level;
}

// A purchase told as NotMade is filed too, but Read passes over it.
void Accounts::Bought(std::string what, Goods goods, Told told, std::string forUse) {
  _entries.push_back({.action = Actions(),
                      .kind = Kind::Purchase,
                      .what = std::move(what),
                      .goods = std::move(goods),
                      .told = told,
                      .item = std::move(forUse)});
}

// Filed as NotKnown, since the game doesn't tell which of the two ways it was; each delivery
// therefore doubles the readings.
void Accounts::Delivered(std::string what, Goods goods, const std::string& item, int64_t count) {
  _entries.push_back({.action = Actions(),
                      .kind = Kind::Delivery,
                      .what = std::move(what),
                      .goods = std::move(goods),
                      .told = Told::NotKnown,
                      .item = item,
                      .count = count});
}

void Accounts::Used(const std::string& item, int64_t count) {
  _entries.push_back({.action = Actions(), .kind = Kind::Use, .what = item, .item = item, .count = count});
}

// Action n is kept at index n - 1, so an action must have begun. A second look within one action
// replaces the first.
void Accounts::Observe(Holdings backend) {
  _observed.resize(Actions(), _start);
  _observed.back() = std::move(backend);
}

void Accounts::Contradict(std::string problem) {
  // The same sight, again at each look, tells nothing new.
  if (!_contradictions.empty() && _contradictions.back().ends_with(problem)) return;
  _contradictions.push_back(fmt::format("{}: {}", Describe(Actions()), problem));
}

int Accounts::Uncertain() const {
  return static_cast<int>(std::ranges::count(_entries, Told::NotKnown, &Entry::told));
}

std::string Accounts::Describe(int action) const {
  if (action == 0) return "before the first action";
  return fmt::format("action {} '{}'", action, _commands.at(action - 1));
}

// Looks at the stock before giving the goods, as afterwards it would always hold enough. With
// packs of 5 moves, holding 5 is a fault and holding 4 is not. A named item must be among the
// goods, or at() throws.
void Accounts::Buy(Reading& reading, Holdings& holdings, const Entry& entry) const {
  const auto paid = entry.item.empty() ? 0 : entry.goods.items.at(entry.item);
  if (paid > 0 && CountOf(holdings, entry.item) >= paid) {
    reading.faults.push_back(fmt::format("{}: {} was charged again while the {} {} paid for before were held",
                                         Describe(entry.action), entry.what, CountOf(holdings, entry.item),
                                         entry.item));
  }
  Give(holdings, entry.goods);
}

// Replays the entries from the start. Bit n of the choices decides the uncertain entry n, counted
// from 0 in the order of filing: with binary 10 the second is chosen and the first is not.
Accounts::Reading Accounts::Read(uint64_t choices) const {
  Reading reading;
  reading.afterAction.assign(Actions() + 1, _start);
  Holdings holdings = _start;
  int action = 0, uncertain = 0;
  const auto closeActions = [&](int until) {
    while (action < until) reading.afterAction[++action] = holdings;
  };
  for (const Entry& entry : _entries) {
    // Stores the holdings for the actions that ended before this entry. After an entry of action
    // 1, one of action 4 first fills slots 1, 2 and 3.
    closeActions(entry.action - 1);
    const bool chosen = entry.told == Told::NotKnown && (choices >> uncertain++ & 1) != 0;
    switch (entry.kind) {
      case Kind::Win:
        ++holdings.level;
        Give(holdings, entry.goods);
        break;
      case Kind::Purchase:
        if (entry.told == Told::Made || chosen) Buy(reading, holdings, entry);
        break;
      case Kind::Delivery:
        // Chosen, it was bought on the spot; else an earlier purchase paid for it.
        if (chosen) Buy(reading, holdings, entry);
        // Goods that were not held cannot have been handed over, so Reconcile drops this reading.
        if (CountOf(holdings, entry.item) < entry.count) reading.possible = false;
        holdings.items[entry.item] -= entry.count;
        break;
      case Kind::Use:
        holdings.items[entry.item] -= entry.count;
        break;
    }
  }
  closeActions(Actions());
  return reading;
}

std::optional<std::string> Accounts::Reconcile(const Holdings& backend) const {
  const int uncertain = Uncertain();
  if (uncertain > kMostUncertain)
    throw InvalidOperationError(
        fmt::format("{} purchases of unknown outcome are too many to weigh.", uncertain));
  std::optional<Reading> best;
  uint64_t bestChoices = 0;
  int64_t bestDistance = 0;
  // With no uncertain entry this runs once; with 20, the most allowed, 1,048,576 times.
  for (uint64_t choices = 0; choices < uint64_t{1} << uncertain; ++choices) {
    Reading reading = Read(choices);
    if (!reading.possible) continue;
    const int64_t distance = Distance(backend, reading.afterAction.back());
    // Of the readings that agree with the backend, one that breaks no rule is the one to believe.
    const auto rank = [](int64_t far, const Reading& read) { return std::pair(far, read.faults.size()); };
    // Distance counts first and faults only break a tie, so (0, 1) beats (5, 0). On equal rank the
    // earlier reading stays.
    if (!best || rank(distance, reading) < rank(bestDistance, *best)) {
      best = std::move(reading);
      bestChoices = choices;
      bestDistance = distance;
    }
  }
  std::vector<std::string> problems = _contradictions;
  if (!best) {
    problems.emplace_back("no reading of the purchases fits the goods that were delivered");
  } else {
    problems.insert(problems.end(), best->faults.begin(), best->faults.end());
    const Holdings& expected = best->afterAction.back();
    for (const auto& name : Differences(backend, expected)) {
      // The difference began after the last action at whose end the backend agreed.
      int since = Actions();
      // Slot 0 of afterAction is the start, hence the shifted index. If the two last agreed after
      // action 3 of 5, the report names action 4.
      while (since > 0 && ValueOf(_observed.at(since - 1), name) != ValueOf(best->afterAction[since], name))
        --since;
      problems.push_back(fmt::format("{}: the backend holds {}, the accounts {}; they differ from {} on",
                                     name, ValueOf(backend, name), ValueOf(expected, name),
                                     Describe(std::min(since + 1, Actions()))));
    }
  }
  if (problems.empty()) return std::nullopt;
  std::string report = fmt::format("{}", fmt::join(problems, "\n"));
  int index = 0;
  for (const Entry& entry : _entries) {
    if (entry.told != Told::NotKnown) continue;
    // Counts the uncertain entries in the same order as Read, or the bits would describe the wrong
    // ones.
    const bool chosen = (bestChoices >> index++ & 1) != 0;
    const char* reading = entry.kind == Kind::Delivery ? (chosen ? "bought on the spot" : "paid before")
                                                       : (chosen ? "made" : "not made");
    report += fmt::format("\n  taken as {}: {} at {}", reading, entry.what, Describe(entry.action));
  }
  return report;
}

}  // namespace Tamsel
