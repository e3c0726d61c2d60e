/*
 * Signs in through the authorizer, then starts the optional probe, which repeats the account read.
 */
#include "platform/backend/services/GameServerService.h"

namespace Ostrel {

GameServerService::GameServerService(IAppLogger& logger, IBackendTransport& transport,
                                     ServerEndpoint endpoint, Authorizer authorizer,
                                     std::shared_ptr<GameServerProbe> probe)
    : _logger(logger),
      _client(transport, std::move(endpoint)),
      _authorizer(std::move(authorizer)),
      _probe(std::move(probe)) {}

GameServerService::~GameServerService() {
  // The probe is shared and its callback holds `this`, so it is stopped before the client is
  // destroyed.
  if (_probe) _probe->Stop();
}

Task<> GameServerService::InitializeAsync() {
  co_await _client.SignInAsync([this] { return _authorizer(_client); });
  // An empty `Username` is taken as the sign of a restored session, for which the account is still
  // to be read.
  const bool restored = Session().Username.empty();
  if (restored) co_await _client.RefreshAccountAsync();
  if (_probe) _probe->Start([this] { return _client.RefreshAccountAsync(); });
  _initialized = true;
  _logger.Info("[GameServerService] Signed in as {0}.", UserId());
}

}  // namespace Ostrel
