// Signs the player in, and holds the connection that the other backend services use.
#pragma once

#include <memory>

#include "platform/backend/client/GameServerClient.h"
#include "platform/backend/system/ConnectivityProbes.h"
#include "platform/backend/system/IAppSystem.h"
#include "platform/base/Log.h"

namespace Ostrel {

class GameServerService : public IInitializableSystem, public IUserIdSource {
 public:
  /// Restores a session or authenticates.
  using Authorizer = std::function<Task<ServerSession>(GameServerClient&)>;

  GameServerService(IAppLogger& logger, IBackendTransport& transport, ServerEndpoint endpoint,
                    Authorizer authorizer, std::shared_ptr<GameServerProbe> probe = nullptr);
  ~GameServerService() override;

  std::string Name() const override { return "GameServerService"; }
  bool IsInitialized() const override { return _initialized; }

  /// Reaches the server even with a restored session, so that an offline start fails here.
  Task<> InitializeAsync() override;
  /// Passes the error on: nothing works without a sign-in.
  Task<> InitializeFailedAsync(std::exception_ptr error) override { std::rethrow_exception(error); }

  GameServerClient& Client() { return _client; }
  const ServerSession& Session() const { return _client.Session(); }
  std::string UserId() const override { return Session().UserId; }

 private:
  IAppLogger& _logger;
  GameServerClient _client;
  Authorizer _authorizer;
  std::shared_ptr<GameServerProbe> _probe;
  bool _initialized = false;
};

}  // namespace Ostrel
