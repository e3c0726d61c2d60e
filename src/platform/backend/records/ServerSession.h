// A sign-in: who it is for, and the tokens that prove it.
#pragma once

#include <optional>
#include <string>

#include "platform/base/Clock.h"

namespace Ostrel {

/// A token reads "<user id>.<expiry in Unix seconds>.<secret>".
struct ServerSession {
  std::string AuthToken;
  std::string RefreshToken;
  std::string UserId;
  /// Empty in a restored session until the server has been reached.
  std::string Username;
  /// Whether this sign-in made the account.
  bool Created = false;

  /// None when a token is missing or malformed.
  static std::optional<ServerSession> Restore(const std::string& authToken, const std::string& refreshToken);

  bool HasExpired(DateTime at) const;
  bool HasRefreshExpired(DateTime at) const;
};

}  // namespace Ostrel
