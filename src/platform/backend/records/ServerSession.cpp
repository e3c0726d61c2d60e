/*
 * Reads the expiry out of a token's own text, so that a session can be judged without looking up
 * stored tokens.
 */
#include "platform/backend/records/ServerSession.h"

#include "platform/base/Strings.h"

namespace Ostrel {

namespace {
std::optional<int64_t> ExpiryOf(const std::string& token) {
  const auto fields = Split(token, '.');
  return fields.size() == 3 ? ParseNumber<int64_t>(fields[1]) : std::nullopt;
}

bool IsExpired(const std::string& token, DateTime at) {
  // A token that cannot be read counts as expiring at 0, and so as expired; one that expires
  // exactly at `at` has expired too.
  return ExpiryOf(token).value_or(0) <= ToUnixSeconds(at);
}
}  // namespace

std::optional<ServerSession> ServerSession::Restore(const std::string& authToken,
                                                    const std::string& refreshToken) {
  // Only the form is checked, so expired tokens are restored as well.
  if (!ExpiryOf(authToken) || !ExpiryOf(refreshToken)) return std::nullopt;
  return ServerSession{authToken, refreshToken, Split(authToken, '.').front()};
}

bool ServerSession::HasExpired(DateTime at) const { return IsExpired(AuthToken, at); }
bool ServerSession::HasRefreshExpired(DateTime at) const { return IsExpired(RefreshToken, at); }

}  // namespace Ostrel
