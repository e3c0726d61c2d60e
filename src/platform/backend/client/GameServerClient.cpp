/*
 * Turns account, friend and remote calls into named backend operations with JSON arguments.
 * Reading and renaming the account take the user name from the answer's state, while the friends
 * come from its result. Signing in goes through the call that needs no session.
 */
#include "platform/backend/client/GameServerClient.h"

#include "platform/backend/Digests.h"
#include "platform/backend/records/RecordJson.h"

namespace Ostrel {

Task<ServerSession> GameServerClient::AuthenticateDeviceAsync(std::string deviceId, bool create,
                                                              std::map<std::string, std::string> variables) {
  // An id still set belongs to a sign-in that failed, so this call repeats it.
  if (_unansweredSignIn.empty()) _unansweredSignIn = RandomHex(8);
  const ServerSession session =
      co_await RequestSessionAsync("account.authenticate", {{"DeviceId", deviceId},
                                                            {"Create", create},
                                                            {"Variables", variables},
                                                            {"SignInId", _unansweredSignIn}});
  // A failed request throws above and skips this, which keeps the id for the next try.
  _unansweredSignIn.clear();
  co_return session;
}

Task<> GameServerClient::RefreshAccountAsync() {
  SetUsername((co_await ReadAsync("account.get", {})).at("State").at("Username"));
}

Task<> GameServerClient::UpdateAccountAsync(std::string username) {
  // The session takes the name that the server answered with, not the one asked for.
  SetUsername((co_await WriteAsync("account.rename", {{"Username", username}})).at("State").at("Username"));
}

Task<> GameServerClient::DeleteAccountAsync() {
  // No request id: the record of it would be all that is left of the account.
  return CloseAccountAsync("account.delete");
}

Task<std::vector<FriendRecord>> GameServerClient::ListFriendsAsync(int limit) {
  co_return (co_await ReadAsync("friends.list", {{"Limit", limit}}))
      .at("Result")
      .get<std::vector<FriendRecord>>();
}

Task<> GameServerClient::RpcAsync(std::string id) { return WriteAsync(std::move(id), {}); }

}  // namespace Ostrel
