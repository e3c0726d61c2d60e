// The JSON form of the records, on the wire and in the catalogue. Heavy: include it from source files only.
#pragma once

#include <initializer_list>
#include <optional>

#include "platform/backend/records/EnergyRecord.h"
#include "platform/backend/records/InventoryItemRecord.h"
#include "platform/backend/records/LeaderboardEntry.h"
#include "platform/backend/records/LevelWin.h"
#include "platform/backend/records/LiveOpsRecords.h"
#include "platform/backend/records/Rewards.h"
#include "platform/backend/records/ServerSession.h"
#include "platform/backend/records/StatRecord.h"
#include "platform/backend/records/StoreItemRecord.h"
#include "platform/backend/records/TutorialRecord.h"
#include "platform/base/Json.h"

#define OSTREL_JSON_NAME(field) StoredKey(record, #field),
#define OSTREL_JSON_WRITE(field) ::Ostrel::Detail::WriteField(json, StoredKey(record, #field), record.field);
#define OSTREL_JSON_READ(field) ::Ostrel::Detail::ReadField(json, StoredKey(record, #field), record.field);

// A type's name, which parentheses would not let through.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define OSTREL_DECLARE_JSON(Type)               \
  void to_json(Json& json, const Type& record); \
  void from_json(const Json& json, Type& record)
// NOLINTEND(bugprone-macro-parentheses)

/// Defines both conversions of a record, with the fields' names as keys, unless a `StoredKey` beside the type
/// names another (see `Detail::StoredKey`). A missing key keeps the field's default, an unknown key is a
/// `DataError`, and an empty optional is left out.
#define OSTREL_DEFINE_JSON(Type, ...)                                                        \
  [[maybe_unused]] void to_json(Json& json, const Type& record) {                            \
    using ::Ostrel::Detail::StoredKey;                                                       \
    json = Json::object();                                                                   \
    NLOHMANN_JSON_PASTE(OSTREL_JSON_WRITE, __VA_ARGS__)                                      \
  }                                                                                          \
  [[maybe_unused]] void from_json(const Json& json, Type& record) {                          \
    using ::Ostrel::Detail::StoredKey;                                                       \
    ::Ostrel::Detail::CheckKeys(json, {NLOHMANN_JSON_PASTE(OSTREL_JSON_NAME, __VA_ARGS__)}); \
    NLOHMANN_JSON_PASTE(OSTREL_JSON_READ, __VA_ARGS__)                                       \
  }                                                                                          \
  static_assert(true)

namespace Ostrel {

OSTREL_DECLARE_JSON(RewardRange);
OSTREL_DECLARE_JSON(RewardEnergyModifier);
OSTREL_DECLARE_JSON(RewardContents);
OSTREL_DECLARE_JSON(RewardDefinition);
OSTREL_DECLARE_JSON(GrantedEnergyModifier);
OSTREL_DECLARE_JSON(GrantedReward);
OSTREL_DECLARE_JSON(GrantedRewardList);
OSTREL_DECLARE_JSON(StoreItemCost);
OSTREL_DECLARE_JSON(StoreItemRecord);
OSTREL_DECLARE_JSON(InventoryItemRecord);
OSTREL_DECLARE_JSON(EnergyModifierRecord);
OSTREL_DECLARE_JSON(EnergyRecord);
OSTREL_DECLARE_JSON(StatRecord);
OSTREL_DECLARE_JSON(StatChange);
OSTREL_DECLARE_JSON(LevelWin);
OSTREL_DECLARE_JSON(TutorialRecord);
OSTREL_DECLARE_JSON(LeaderboardEntry);
OSTREL_DECLARE_JSON(LeaderboardRecordList);
OSTREL_DECLARE_JSON(FriendRecord);
OSTREL_DECLARE_JSON(LiveOpsFlag);
OSTREL_DECLARE_JSON(LiveOpsExperiment);
OSTREL_DECLARE_JSON(LiveOpsEvent);
OSTREL_DECLARE_JSON(ServerSession);

namespace Detail {
/// The key that a record's field is stored under: its name. A type whose stored form is older than the names
/// of its fields declares `const char* StoredKey(const Type&, const char* field)` beside it, which the
/// conversions find by the type and prefer to this one.
template <class Record>
constexpr const char* StoredKey(const Record& /*record*/, const char* field) {
  return field;
}

void RequireObject(const Json& json);
void CheckKeys(const Json& json, std::initializer_list<std::string_view> known);

template <class T>
void WriteField(Json& json, const char* key, const T& value) {
  json[key] = value;
}
template <class T>
void WriteField(Json& json, const char* key, const std::optional<T>& value) {
  if (value) json[key] = *value;
}
void WriteField(Json& json, const char* key, const DateTime& value);

template <class T>
void ReadField(const Json& json, const char* key, T& value) {
  if (const auto found = json.find(key); found != json.end()) value = found->template get<T>();
}
template <class T>
void ReadField(const Json& json, const char* key, std::optional<T>& value) {
  if (const auto found = json.find(key); found != json.end() && !found->is_null()) {
    value = found->template get<T>();
  }
}
void ReadField(const Json& json, const char* key, DateTime& value);
}  // namespace Detail

}  // namespace Ostrel

/// An object, with its members in order.
template <class T>
struct nlohmann::adl_serializer<Ostrel::IdMap<T>> {
  static void to_json(Ostrel::Json& json, const Ostrel::IdMap<T>& map) {
    json = Ostrel::Json::object();
    for (const auto& [id, value] : map) json[id] = value;
  }
  static void from_json(const Ostrel::Json& json, Ostrel::IdMap<T>& map) {
    Ostrel::Detail::RequireObject(json);
    for (auto member = json.begin(); member != json.end(); ++member) map[member.key()] = member->get<T>();
  }
};
