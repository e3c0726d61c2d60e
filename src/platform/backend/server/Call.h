// One call on the server, inside its transaction: who asks, when, and what is stored for them.
#pragma once

#include <optional>
#include <string>

#include "platform/backend/BackendErrors.h"
#include "platform/backend/server/Catalogue.h"
#include "platform/base/Clock.h"
#include "platform/base/JsonFwd.h"
#include "platform/base/RandomSource.h"

namespace Ostrel {

class Database;

class Call {
 public:
  Call(Database& database, const Catalogue& catalogue, DateTime now, std::string userId);

  /// The same call on behalf of `userId`, for a sign-in.
  Call As(std::string userId) const { return {_database, _catalogue, _now, std::move(userId)}; }

  const std::string& UserId() const { return _userId; }
  /// None when there is no such account.
  std::optional<std::string> Username() const;

  DateTime Now() const { return _now; }
  int64_t NowSec() const { return ToUnixSeconds(_now); }

  const Catalogue& Content() const { return _catalogue; }
  Database& Db() const { return _database; }

  /// The player's document of that key; an empty object when none was saved.
  Json Load(const std::string& key) const;
  void Save(const std::string& key, const Json& document) const;

  /// What the administration has set for the whole backend.
  std::optional<std::string> Setting(const std::string& key) const;
  void SetSetting(const std::string& key, const std::string& value) const;
  /// Whether the administration has switched the live events off.
  bool AreEventsOff() const { return Setting(kEventsSetting) == "off"; }

  /// Seeded by the player and the time, so that a run can be repeated.
  RandomSource& Random();

  static constexpr const char* kEventsSetting = "events";
  /// Followed by the name of a flag, whose value in the catalogue the setting replaces.
  static constexpr const char* kFlagSettingPrefix = "flag/";

 private:
  Database& _database;
  const Catalogue& _catalogue;
  DateTime _now;
  std::string _userId;
  std::optional<RandomSource> _random;
};

/// Refuses the call, which undoes all that it did, unless `condition` holds.
void Require(bool condition, Refusal code, const std::string& message);

/// The definition of `id`; refuses the call when there is none.
template <class Definition>
const Definition& RequireDefined(const IdMap<Definition>& definitions, const std::string& id) {
  const Definition* definition = definitions.Find(id);
  if (!definition) throw ServerError(Refusal::NotFound, "\"" + id + "\" is not in the catalogue.");
  return *definition;
}

/// `a + b`; refuses the call when that does not fit.
int64_t CheckedSum(int64_t a, int64_t b);

}  // namespace Ostrel
