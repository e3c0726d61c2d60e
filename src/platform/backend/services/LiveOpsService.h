// Signs in to the live operations and holds their client.
#pragma once

#include "platform/backend/client/LiveOpsClient.h"
#include "platform/backend/system/IAppSystem.h"
#include "platform/base/Log.h"

namespace Ostrel {

class LiveOpsService : public IInitializableSystem {
 public:
  using Authorizer = std::function<Task<ServerSession>(LiveOpsClient&)>;

  LiveOpsService(IAppLogger& logger, IBackendTransport& transport, ServerEndpoint endpoint,
                 Authorizer authorizer);

  std::string Name() const override { return "LiveOpsService"; }
  bool IsInitialized() const override { return _initialized; }
  Task<> InitializeAsync() override;

  LiveOpsClient& Client() { return _client; }

  /// Tries again after network errors, since most flags are read only once a launch.
  Task<FlagList> GetFlagsAsync(std::vector<std::string> names);

 private:
  IAppLogger& _logger;
  LiveOpsClient _client;
  Authorizer _authorizer;
  bool _initialized = false;
};

}  // namespace Ostrel
