/*
 * Stores a plan as JSON with events under their names, and reads it back. The two conversions must
 * agree on the four field names.
 */
#include "events/model/EventUpdatePlan.h"

#include "platform/backend/records/RecordJson.h"
#include "platform/base/Json.h"

namespace Tamsel {

namespace {

template <class T>
Json ByName(const std::map<LiveEventId, T>& values) {
  // Starts as an object, so that an empty map is written as {} and not as null.
  Json json = Json::object();
  for (const auto& [id, value] : values) json[NameOf(id)] = value;
  return json;
}

template <class T>
std::map<LiveEventId, T> FromNames(const Json& json) {
  std::map<LiveEventId, T> values;
  for (const auto& [name, value] : json.items()) {
    // A name that does not parse drops just that entry; the others are still read.
    if (const auto id = ParseLiveEventId(name)) values[*id] = value.get<T>();
  }
  return values;
}

}  // namespace

void to_json(Json& json, const EventUpdatePlan& plan) {
  json = {{"Scores", ByName(plan.Scores)},
          {"Points", ByName(plan.Points)},
          {"Shares", ByName(plan.Shares)},
          {"Multiplier", plan.Multiplier}};
}

// `at` throws when a field is missing, so a plan without one of the four is not read as an empty
// one.
void from_json(const Json& json, EventUpdatePlan& plan) {
  plan.Scores = FromNames<int64_t>(json.at("Scores"));
  plan.Points = FromNames<int64_t>(json.at("Points"));
  plan.Shares = FromNames<StageAmounts>(json.at("Shares"));
  plan.Multiplier = json.at("Multiplier").get<int>();
}

}  // namespace Tamsel
