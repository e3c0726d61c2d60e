// Provides the game server's session: the one stored on the device, or a new one for the device's account.
#pragma once

#include "platform/backend/records/ServerSession.h"
#include "platform/base/Event.h"
#include "platform/base/Task.h"

namespace Ostrel {
class ConfigurationData;
class GameServerClient;
}  // namespace Ostrel

namespace Tamsel {

class ServerSignIn {
 public:
  /// Comes before `Authorize`. From now on the client's refreshed tokens are stored, and an account that is
  /// found deleted, though its deletion was reported as failed, is left as an answered deletion leaves it:
  /// the device forgets it and the game quits.
  void Attach(GameServerClient& client, const ConfigurationData& configuration);

  Task<ServerSession> Authorize(GameServerClient& client) const;

 private:
  Task<ServerSession> AuthenticateDevice(GameServerClient* client) const;
  void StoreTokens(const ServerSession& session) const;
  std::string Key(std::string_view name) const;
  std::string Stored(std::string_view name) const;

  const ConfigurationData* _configuration = nullptr;
  Subscription _sessionUpdates;
  Subscription _accountClosings;
};

}  // namespace Tamsel
