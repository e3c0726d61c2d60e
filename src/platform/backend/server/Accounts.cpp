/*
 * Makes and removes accounts and hands out the pairs of tokens that stand for them. A session is
 * opened for the user of the call, so code that acts for somebody else switches with `Call::As`
 * first. Each token is stored as a hash with its kind, owner and expiry, and the owner is found
 * again by hash and kind.
 */
#include "platform/backend/server/Accounts.h"

#include <fmt/core.h>

#include "platform/backend/Digests.h"
#include "platform/backend/server/Database.h"
#include "platform/backend/server/Holdings.h"

namespace Ostrel::Accounts {

namespace {
constexpr int64_t kAuthLifetimeSec = int64_t{60} * 60;
constexpr int64_t kRefreshLifetimeSec = int64_t{7} * 24 * 60 * 60;

// Gives "player/auth" or "liveops/refresh", for example. Lookups match the kind, so a refresh
// token does not pass as an auth token, nor a player's token as one for live operations.
std::string KindOf(Access access, const char* use) {
  return fmt::format("{}/{}", access == Access::LiveOps ? "liveops" : "player", use);
}

std::string IssueToken(const Call& call, const std::string& kind, int64_t lifetimeSec) {
  // The same expiry goes into the token, where its holder can read it, and into the row, which
  // lookups go by.
  const int64_t expiry = call.NowSec() + lifetimeSec;
  std::string token = fmt::format("{}.{}.{}", call.UserId(), expiry, RandomHex(16));
  call.Db().Run("INSERT INTO tokens VALUES (?, ?, ?, ?)", {HashHex(token), kind, call.UserId(), expiry});
  return token;
}

std::optional<std::string> OwnerOf(const Call& call, const std::string& kind, const std::string& token) {
  // Strictly later than now, in step with `ServerSession`, for which a token that expires now has
  // expired.
  return call.Db().First("SELECT user_id FROM tokens WHERE hash = ? AND kind = ? AND expires_sec > ?",
                         {HashHex(token), kind, call.NowSec()});
}
}  // namespace

std::string Create(const Call& call) {
  // The count keeps an account apart from one that was deleted in the same instant.
  const int count = std::stoi(call.Setting("accounts_created").value_or("0")) + 1;
  call.SetSetting("accounts_created", std::to_string(count));
  std::string userId = UuidOf(fmt::format("{}/{}", count, call.Now().time_since_epoch().count()));
  // The name ends in the seed's last four digits: a seed of 120042 gives Player0042. Two accounts
  // can draw the same name.
  call.Db().Run("INSERT INTO accounts VALUES (?, NULL, ?)",
                {userId, fmt::format("Player{:04}", SeedOf(userId) % 10000)});

  // The starting stock goes to the new account, not to the user of the call.
  const Call owner = call.As(userId);
  for (const auto& [id, currency] : call.Content().Currencies()) AddCurrency(owner, id, currency.StartAmount);
  for (const auto& [id, item] : call.Content().Items()) {
    if (item.StartCount > 0) AddItems(owner, id, item.StartCount);
  }
  return userId;
}

ServerSession OpenSession(const Call& call, Access access) {
  // Clears out the lapsed tokens of all accounts; those still valid stay beside the new pair.
  call.Db().Run("DELETE FROM tokens WHERE expires_sec <= ?", {call.NowSec()});
  return {IssueToken(call, KindOf(access, "auth"), kAuthLifetimeSec),
          IssueToken(call, KindOf(access, "refresh"), kRefreshLifetimeSec), call.UserId(),
          call.Username().value_or("")};
}

ServerSession RefreshSession(const Call& call, const std::string& refreshToken) {
  // The kind that matches decides the access of the new session, so a refresh keeps the access it
  // had.
  for (const Access access : {Access::Player, Access::LiveOps}) {
    if (const auto owner = OwnerOf(call, KindOf(access, "refresh"), refreshToken)) {
      return OpenSession(call.As(*owner), access);
    }
  }
  // A token begins with its account's id, so the refusal can tell a closed account from a lapsed session:
  // a client that may have closed the account learns from it which happened.
  const std::string userId = refreshToken.substr(0, refreshToken.find('.'));
  Require(call.Db().First("SELECT 1 FROM accounts WHERE user_id = ?", {userId}).has_value(),
          Refusal::NotFound, "The account is closed.");
  throw ServerError(Refusal::Unauthenticated, "The session cannot be refreshed.");
}

std::string Authorize(const Call& call, Access access, const std::string& authToken) {
  if (access == Access::Anyone) return {};
  const auto owner = OwnerOf(call, KindOf(access, "auth"), authToken);
  Require(owner.has_value(), Refusal::Unauthenticated, "The session is not valid.");
  return *owner;
}

void Delete(const Call& call) {
  // A new table with rows for each user needs its own statement here, with the user id as the one
  // parameter. The "accounts_created" setting stays, so the count does not go back.
  for (const char* sql : {"DELETE FROM accounts WHERE user_id = ?", "DELETE FROM tokens WHERE user_id = ?",
                          "DELETE FROM documents WHERE user_id = ?", "DELETE FROM requests WHERE user_id = ?",
                          "DELETE FROM events WHERE user_id = ?"}) {
    call.Db().Run(sql, {call.UserId()});
  }
}

}  // namespace Ostrel::Accounts
