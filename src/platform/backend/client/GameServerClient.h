// The game server's account, friends and remote calls.
#pragma once

#include <map>
#include <vector>

#include "platform/backend/client/BackendClient.h"
#include "platform/backend/records/LeaderboardEntry.h"

namespace Ostrel {

class GameServerClient : public BackendClient {
 public:
  using BackendClient::BackendClient;

  /// `variables` describe the client; the account keeps those of its last sign-in.
  Task<ServerSession> AuthenticateDeviceAsync(std::string deviceId, bool create,
                                              std::map<std::string, std::string> variables = {});

  /// Asks the server about the signed-in account, which brings the session's user name up to date.
  Task<> RefreshAccountAsync();

  /// Refused unless the name has 3 to 20 characters, none of them markup or control characters.
  Task<> UpdateAccountAsync(std::string username);

  /// Deletes the account with everything in it, and signs out.
  Task<> DeleteAccountAsync();

  Task<std::vector<FriendRecord>> ListFriendsAsync(int limit = 100);

  /// Runs the server's operation of that name, as a write.
  Task<> RpcAsync(std::string id);

 private:
  /// The tries of one sign-in share this id, so that the one whose answer arrives still says `Created`.
  std::string _unansweredSignIn;
};

}  // namespace Ostrel
