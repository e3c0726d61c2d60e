// Who the player is to live operations: the sign-in, the attribution id and the push token.
#pragma once

#include "platform/backend/records/ServerSession.h"
#include "platform/base/Task.h"

namespace Ostrel {
class LiveOpsClient;
}

namespace Tamsel {

class LiveOpsIdentity {
 public:
  /// Signs in as the game server's user.
  static Task<ServerSession> Authorize(LiveOpsClient& client);

  /// A token that comes before the sign-in is kept for `SendAttributionId`.
  void SendPushToken(const std::string& pushToken);
  Task<> SendAttributionId(const std::string& adId) const;

 private:
  std::string _pushToken;
};

}  // namespace Tamsel
