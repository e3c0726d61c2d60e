/*
 * Keeps the caller's currencies and items as two whole documents, and pays rewards into them. Each
 * change loads its document, alters it in memory, checks it and saves it back, so a change must
 * finish its save before the next one loads. Rewards go through the same adding functions, while
 * energies go through a meter that loads and saves its own row.
 */
#include "platform/backend/server/Holdings.h"

#include <algorithm>

#include "platform/backend/records/RecordJson.h"
#include "platform/backend/server/EnergyMeter.h"

namespace Ostrel {

namespace {
constexpr const char* kWallet = "wallet";
constexpr const char* kInventory = "inventory";

struct ItemRow {
  int64_t Count = 0;
  std::optional<int64_t> EndTimeSec;
};
OSTREL_DEFINE_JSON(ItemRow, Count, EndTimeSec);

using ItemRows = std::map<std::string, ItemRow>;

ItemRows LoadItemRows(const Call& call) {
  auto rows = call.Load(kInventory).get<ItemRows>();
  // An item without an end never runs out. At time 1000 an end of 999 goes and one of 1000 stays.
  // The stored rows lose it only at the next `AddItems`.
  std::erase_if(rows,
                [&](const auto& row) { return row.second.EndTimeSec.value_or(INT64_MAX) < call.NowSec(); });
  return rows;
}

int64_t EndOfRunningItems(const Call& call, const ItemRows& rows, const std::string& category) {
  int64_t end = call.NowSec();
  for (const auto& [id, row] : rows) {
    const auto* definition = call.Content().Items().Find(id);
    if (definition && definition->Category == category) end = std::max(end, row.EndTimeSec.value_or(end));
  }
  return end;
}

int64_t Draw(Call& call, const RewardRange& range) {
  // A fixed or reversed range gives its minimum and takes no random number.
  if (range.Max <= range.Min) return range.Min;
  // Both ends can be drawn: for 3 to 5 the remainder is 0 to 2, giving 3, 4 or 5.
  return range.Min +
         static_cast<int64_t>(call.Random().Next() % static_cast<uint64_t>(range.Max - range.Min + 1));
}
}  // namespace

GrantedReward GrantReward(Call& call, const RewardDefinition& reward) {
  const RewardContents& contents = reward.Guaranteed;
  GrantedReward granted{.GrantTimeSec = call.NowSec()};
  for (const auto& [id, range] : contents.Currencies) {
    AddCurrency(call, id, granted.Currencies[id] = Draw(call, range));
  }
  for (const auto& [id, range] : contents.Items) AddItems(call, id, granted.Items[id] = Draw(call, range));
  for (const auto& [id, range] : contents.Energies) {
    // The amount told is the one drawn, even when the meter stops at its maximum.
    EnergyMeter(call, id).Add(granted.Energies[id] = Draw(call, range));
  }
  for (const auto& modifier : contents.EnergyModifiers) {
    const int64_t durationSec = Draw(call, modifier.DurationSec);
    EnergyMeter(call, modifier.Id).ExtendInfinite(durationSec);
    granted.EnergyModifiers.push_back({modifier.Id, modifier.Operator, durationSec});
  }
  return granted;
}

IdMap<int64_t> WalletOf(const Call& call) { return call.Load(kWallet).get<IdMap<int64_t>>(); }

void AddCurrency(const Call& call, const std::string& id, int64_t amount) {
  RequireDefined(call.Content().Currencies(), id);
  auto wallet = WalletOf(call);
  wallet[id] = CheckedSum(wallet.ValueOr(id), amount);
  Require(wallet[id] >= 0, Refusal::FailedPrecondition, "There are not enough " + id + ".");
  call.Save(kWallet, wallet);
}

std::vector<InventoryItemRecord> InventoryOf(const Call& call) {
  const ItemRows rows = LoadItemRows(call);
  std::vector<InventoryItemRecord> items;
  // Rows whose item is not in the catalogue are passed over here but stay stored.
  for (const auto& [id, definition] : call.Content().Items()) {
    const auto row = rows.find(id);
    if (row == rows.end()) continue;
    InventoryItemRecord& item = items.emplace_back(CodexEntry(id, definition));
    item.Count = row->second.Count;
    if (const auto end = row->second.EndTimeSec) {
      item.NumericProperties["total_end_time_sec"] = static_cast<double>(*end);
    }
  }
  return items;
}

void AddItems(const Call& call, const std::string& id, int64_t count) {
  const ItemDefinition& definition = RequireDefined(call.Content().Items(), id);
  ItemRows rows = LoadItemRows(call);
  ItemRow& row = rows[id];
  row.Count = CheckedSum(row.Count, count);
  Require(row.Count >= 0, Refusal::FailedPrecondition, "There are not enough of " + id + ".");
  if (count > 0 && definition.IsTimed()) {
    const auto durationSec = static_cast<int64_t>(definition.NumericProperties.At("duration_sec"));
    // With now at 1000, a running item of the category ending at 1300 and two added at 600 seconds
    // each, the end is 1300 + 1200 = 2500. The item's own earlier end counts too.
    row.EndTimeSec = EndOfRunningItems(call, rows, definition.Category) + count * durationSec;
  }
  if (row.Count == 0) rows.erase(id);
  call.Save(kInventory, rows);
}

InventoryItemRecord CodexEntry(const std::string& id, const ItemDefinition& definition) {
  return {
      id, definition.Name, definition.Category, 0, definition.NumericProperties, definition.StringProperties};
}

}  // namespace Ostrel
