/*
 * Converts the records to and from JSON, most of them through `OSTREL_DEFINE_JSON` and a list of
 * fields. Written by hand are the forms that differ from a plain object of the fields: ranges,
 * reward definitions and level wins. The generated readers check all keys before they fill a
 * field, but a value of the wrong type can still leave a record half filled.
 */
#include "platform/backend/records/RecordJson.h"

#include <fmt/core.h>

#include <algorithm>

namespace Ostrel {

namespace Detail {

void RequireObject(const Json& json) {
  if (!json.is_object()) throw DataError(fmt::format("expected an object, found {}", json.type_name()));
}

// Refuses a misspelt key, which would otherwise be dropped without a word. Missing keys pass:
// {"Value": 3} is a valid `StatRecord`, whose `Max` stays 0.
void CheckKeys(const Json& json, std::initializer_list<std::string_view> known) {
  RequireObject(json);
  for (auto member = json.begin(); member != json.end(); ++member) {
    if (std::ranges::find(known, member.key()) == known.end()) {
      throw DataError(fmt::format("unknown key \"{}\"", member.key()));
    }
  }
}

void WriteField(Json& json, const char* key, const DateTime& value) { json[key] = FormatUtc(value); }

void ReadField(const Json& json, const char* key, DateTime& value) {
  // Has to come before the access below, since `operator[]` on a const object needs the key to
  // exist. A null does not count as missing: `get<std::string>` throws on it.
  if (!json.contains(key)) return;
  const auto time = ParseUtc(json[key].get<std::string>());
  if (!time) throw DataError(fmt::format("\"{}\" is no UTC time", key));
  value = *time;
}

}  // namespace Detail

void to_json(Json& json, const RewardRange& record) {
  // {5, 5} becomes 5, and {5, 10} becomes [5, 10].
  json = record.Min == record.Max ? Json(record.Min) : Json::array({record.Min, record.Max});
}

void from_json(const Json& json, RewardRange& record) {
  // A single number sets both bounds. An array of fewer than two elements throws through `at`, and
  // elements past the second are ignored.
  record = json.is_array() ? RewardRange{json.at(0), json.at(1)} : RewardRange{json, json};
}

// The contents take the place of the whole object, so there is no "Guaranteed" key around them.
void to_json(Json& json, const RewardDefinition& record) { json = record.Guaranteed; }
void from_json(const Json& json, RewardDefinition& record) { json.get_to(record.Guaranteed); }

OSTREL_DEFINE_JSON(RewardEnergyModifier, Id, Operator, DurationSec);
OSTREL_DEFINE_JSON(RewardContents, Currencies, Items, Energies, EnergyModifiers);
OSTREL_DEFINE_JSON(GrantedEnergyModifier, Id, Operator, DurationSec);
OSTREL_DEFINE_JSON(GrantedReward, Currencies, Items, Energies, EnergyModifiers, GrantTimeSec);
OSTREL_DEFINE_JSON(GrantedRewardList, Rewards);
OSTREL_DEFINE_JSON(StoreItemCost, Currencies, PriceText);
OSTREL_DEFINE_JSON(StoreItemRecord, Id, Name, Description, Category, Cost, AvailableRewards,
                   AdditionalProperties);
OSTREL_DEFINE_JSON(InventoryItemRecord, Id, Name, Category, Count, NumericProperties, StringProperties);
OSTREL_DEFINE_JSON(EnergyModifierRecord, Operator, EndTimeSec);
OSTREL_DEFINE_JSON(EnergyRecord, Id, Current, Max, NextRefillTimeSec, MaxRefillTimeSec, CurrentTimeSec,
                   Modifiers, HasReward);
OSTREL_DEFINE_JSON(StatRecord, Value, Max);
OSTREL_DEFINE_JSON(StatChange, Name, Value, Operator);

// The place goes under the keys "Level" and "Round", as the backend keeps its waiting wins. `NoneKeptBefore`
// is written only when set, so that every other win keeps the form that saves made earlier hold.
void to_json(Json& json, const LevelWin& record) {
  using Detail::StoredKey;
  json = Json::object();
  Detail::WriteField(json, "Level", record.PlaceLevel);
  Detail::WriteField(json, "Round", record.PlaceRound);
  NLOHMANN_JSON_PASTE(OSTREL_JSON_WRITE, LastLevel, CountsStreak, Coins, Collected)
  if (record.NoneKeptBefore) Detail::WriteField(json, "NoneKeptBefore", true);
}

void from_json(const Json& json, LevelWin& record) {
  using Detail::StoredKey;
  // This list has to name each key read below, even the one that is written only at times, or a
  // valid win is refused.
  Detail::CheckKeys(json,
                    {"Level", "Round", "LastLevel", "CountsStreak", "Coins", "Collected", "NoneKeptBefore"});
  Detail::ReadField(json, "Level", record.PlaceLevel);
  Detail::ReadField(json, "Round", record.PlaceRound);
  NLOHMANN_JSON_PASTE(OSTREL_JSON_READ, LastLevel, CountsStreak, Coins, Collected, NoneKeptBefore)
}

OSTREL_DEFINE_JSON(TutorialRecord, Id, Current, Max, State, AdditionalProperties);
OSTREL_DEFINE_JSON(LeaderboardEntry, LeaderboardId, OwnerId, Username, Rank, Score, Subscore);
OSTREL_DEFINE_JSON(LeaderboardRecordList, Records, OwnerRecords);
OSTREL_DEFINE_JSON(FriendRecord, UserId, Username);
// A flag without a value is written with its name alone.
OSTREL_DEFINE_JSON(LiveOpsFlag, Name, Value);
OSTREL_DEFINE_JSON(LiveOpsExperiment, Name, Variant);
OSTREL_DEFINE_JSON(LiveOpsEvent, Name, Timestamp, Value, Metadata);
OSTREL_DEFINE_JSON(ServerSession, AuthToken, RefreshToken, UserId, Username, Created);

}  // namespace Ostrel
