/*
 * Binds a handler's reads and writes to one player: documents and the username go by the user id,
 * settings by their key alone. Nothing here begins or commits a transaction, so writes last only
 * if the one around the call commits, and a thrown `ServerError` ends the work early.
 */
#include "platform/backend/server/Call.h"

#include <fmt/core.h>

#include "platform/backend/Digests.h"
#include "platform/backend/server/Database.h"
#include "platform/base/Json.h"

namespace Ostrel {

Call::Call(Database& database, const Catalogue& catalogue, DateTime now, std::string userId)
    : _database(database), _catalogue(catalogue), _now(now), _userId(std::move(userId)) {}

std::optional<std::string> Call::Username() const {
  return _database.First("SELECT username FROM accounts WHERE user_id = ?", {_userId});
}

Json Call::Load(const std::string& key) const {
  const auto text =
      _database.First("SELECT json FROM documents WHERE user_id = ? AND key = ?", {_userId, key});
  return text ? Json::parse(*text) : Json::object();
}

void Call::Save(const std::string& key, const Json& document) const {
  // The WHERE leaves the row alone when the new text equals the stored one, so saving an unchanged
  // document rewrites nothing.
  _database.Run(
      "INSERT INTO documents VALUES (?, ?, ?) "
      "ON CONFLICT DO UPDATE SET json = excluded.json WHERE json != excluded.json",
      {_userId, key, document.dump()});
}

std::optional<std::string> Call::Setting(const std::string& key) const {
  return _database.First("SELECT value FROM settings WHERE key = ?", {key});
}

void Call::SetSetting(const std::string& key, const std::string& value) const {
  _database.Run("INSERT OR REPLACE INTO settings VALUES (?, ?)", {key, value});
}

RandomSource& Call::Random() {
  // Seeded at the first draw and then kept, since seeding again within the call would repeat the
  // same numbers.
  if (!_random) _random.emplace(SeedOf(fmt::format("{}/{}", _userId, _now.time_since_epoch().count())));
  return *_random;
}

void Require(bool condition, Refusal code, const std::string& message) {
  if (!condition) throw ServerError(code, message);
}

int64_t CheckedSum(int64_t a, int64_t b) {
  int64_t sum = 0;
  // Overflow is caught in either direction: INT64_MAX + 1 is refused instead of wrapping to a
  // negative amount.
  Require(!__builtin_add_overflow(a, b, &sum), Refusal::InvalidArgument, "The amount is too large.");
  return sum;
}

}  // namespace Ostrel
