/*
 * Signs in and reads flags, both under `WithNetworkRetries`. The service counts as initialized
 * only once the sign-in has succeeded.
 */
#include "platform/backend/services/LiveOpsService.h"

#include "platform/backend/client/BackendService.h"

namespace Ostrel {

LiveOpsService::LiveOpsService(IAppLogger& logger, IBackendTransport& transport, ServerEndpoint endpoint,
                               Authorizer authorizer)
    : _logger(logger), _client(transport, std::move(endpoint)), _authorizer(std::move(authorizer)) {}

Task<> LiveOpsService::InitializeAsync() {
  co_await WithNetworkRetries(
      [this] { return _client.SignInAsync([this] { return _authorizer(_client); }); });
  _initialized = true;
  _logger.Info("[LiveOpsService] Signed in.");
}

Task<FlagList> LiveOpsService::GetFlagsAsync(std::vector<std::string> names) {
  // The lambda refers to `names`, so the call is awaited here: that keeps the list alive through
  // all tries.
  co_return co_await WithNetworkRetries<FlagList>([&] { return _client.GetFlagsAsync(names); });
}

}  // namespace Ostrel
