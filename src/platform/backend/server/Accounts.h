// Accounts, and the tokens that give access to them.
#pragma once

#include "platform/backend/records/ServerSession.h"
#include "platform/backend/server/HandlerTable.h"

namespace Ostrel::Accounts {

/// Makes an account with the starting stock and returns its user id. It belongs to the next new device that
/// signs in.
std::string Create(const Call& call);

/// New tokens for the caller. Only their hashes are stored.
ServerSession OpenSession(const Call& call, Access access);

/// New tokens of the same kind; refuses a refresh token that is unknown or has expired, with `NotFound` when
/// the account that it was made for is closed.
ServerSession RefreshSession(const Call& call, const std::string& refreshToken);

/// The user whom `authToken` stands for, or nobody for `Access::Anyone`; refuses any other token.
std::string Authorize(const Call& call, Access access, const std::string& authToken);

/// Removes the caller's account and all that is stored for it.
void Delete(const Call& call);

}  // namespace Ostrel::Accounts
