/*
 * Opens a backend server of its own on the data folder and does its reads and edits in that
 * server's transactions. Player edits pass through EditPlayer, which finds or creates the account
 * and hands over a call made in its name. Coins and items are set by adding the difference from
 * what Summarise reads. Events and flags are settings and need no account.
 */
#include "platform/backend/BackendAdmin.h"

#include <limits>

#include "platform/backend/records/RecordJson.h"
#include "platform/backend/server/Accounts.h"
#include "platform/backend/server/BackendServer.h"
#include "platform/backend/server/EnergyMeter.h"
#include "platform/backend/server/Holdings.h"
#include "platform/backend/server/Progress.h"

namespace Ostrel {

namespace {
constexpr const char* kCoins = "coins";
constexpr const char* kLives = "lives";
constexpr const char* kLevelStat = "current_level";

// The highest rowid counts as the newest; an empty table gives none.
std::optional<std::string> NewestAccount(const Call& call) {
  return call.Db().First("SELECT user_id FROM accounts ORDER BY rowid DESC LIMIT 1");
}

PlayerSummary Summarise(const Call& player) {
  // A player without the level statistic is at level 1.
  PlayerSummary summary{.level = StatsOf(player).ValueOr(kLevelStat, {1, 1}).Max,
                        .coins = WalletOf(player).ValueOr(kCoins),
                        .lives = EnergyMeter(player, kLives).Record().Current};
  for (const auto& item : InventoryOf(player)) summary.items[item.Id] = item.Count;
  return summary;
}

PlayerSummary StartingStock(const Catalogue& catalogue) {
  PlayerSummary summary{.coins = catalogue.Currencies().At(kCoins).StartAmount,
                        .lives = catalogue.Energies().At(kLives).Max};
  for (const auto& [id, item] : catalogue.Items()) {
    if (item.StartCount > 0) summary.items[id] = item.StartCount;
  }
  return summary;
}
}  // namespace

BackendAdmin::BackendAdmin(const std::string& dataDir, const Clock& clock, const CatalogueFolders& catalogue)
    : _server(std::make_unique<BackendServer>(dataDir, clock, catalogue)) {}

// Defined here, where BackendServer is complete; the header only declares it, and the unique_ptr
// could not delete it there.
BackendAdmin::~BackendAdmin() = default;

void BackendAdmin::EditPlayer(const std::function<void(Call&)>& edit) {
  // The lookup, the creation of a missing account and the edit share one transaction.
  _server->Transact([&](Call& call) {
    const auto userId = NewestAccount(call);
    Call player = call.As(userId ? *userId : Accounts::Create(call));
    edit(player);
  });
}

void BackendAdmin::SetLevel(int64_t level) {
  // Checked before the first write, so a refused level leaves the statistic and the score as they
  // were.
  Require(level >= 1, Refusal::InvalidArgument, "Levels count from 1.");
  SetStat(kLevelStat, level);
  // The game would have written this score with the win that led to the level.
  EditPlayer([&](Call& player) { player.Save("leaderboard/user", {{"Score", level}, {"Subscore", 0}}); });
}

void BackendAdmin::SetStat(const std::string& name, int64_t value) {
  EditPlayer([&](Call& player) {
    auto stats = StatsOf(player);
    // Both halves take the value, so the highest can go down too: level 3 set after level 10 reads
    // back as 3.
    stats[name] = {value, value};
    SaveStats(player, stats);
  });
}

void BackendAdmin::SetCoins(int64_t coins) {
  // To get 500 coins, a wallet of 120 is given 380 and one of 520 is given -20.
  EditPlayer([&](Call& player) { AddCurrency(player, kCoins, CheckedSum(coins, -Summarise(player).coins)); });
}

void BackendAdmin::SetLives(int lives) {
  EditPlayer([&](Call& player) { EnergyMeter(player, kLives).Set(lives); });
}

void BackendAdmin::SetItem(const std::string& id, int64_t count) {
  // An item that the player does not hold reads as 0 through the map's operator[], so the whole
  // count is added.
  EditPlayer([&](Call& player) { AddItems(player, id, CheckedSum(count, -Summarise(player).items[id])); });
}

void BackendAdmin::CompleteTutorials() {
  EditPlayer([](Call& player) {
    player.Content().ForEachEntry("tutorials", [&](const std::string& id, const Json&) {
      // No int is larger, so this step lies at or past the last one of a tutorial of any length.
      ReachTutorialStep(player, id, std::numeric_limits<int>::max());
    });
  });
}

void BackendAdmin::Grant(const RewardDefinition& reward) {
  EditPlayer([&](Call& player) { GrantReward(player, reward); });
}

void BackendAdmin::SetEventsEnabled(bool enabled) {
  _server->Transact([&](Call& call) { call.SetSetting(Call::kEventsSetting, enabled ? "on" : "off"); });
}

void BackendAdmin::SetFlag(const std::string& name, const std::string& value) {
  _server->Transact([&](Call& call) { call.SetSetting(Call::kFlagSettingPrefix + name, value); });
}

PlayerSummary BackendAdmin::Player() {
  PlayerSummary summary;
  _server->Transact([&](Call& call) {
    const auto userId = NewestAccount(call);
    // Reading creates no account: without one, the summary comes from the catalogue.
    summary = userId ? Summarise(call.As(*userId)) : StartingStock(call.Content());
  });
  return summary;
}

std::vector<LiveOpsEvent> BackendAdmin::LiveOpsEvents() {
  std::vector<LiveOpsEvent> events;
  _server->Transact([&](Call& call) {
    for (const auto& text : call.Db().Run("SELECT json FROM events ORDER BY rowid")) {
      events.push_back(Json::parse(text).get<LiveOpsEvent>());
    }
  });
  return events;
}

}  // namespace Ostrel
