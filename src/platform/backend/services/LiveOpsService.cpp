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
  std::optional<Task<FlagList>> request;
  co_await WithNetworkRetries([&]() -> Task<> { return request.emplace(_client.GetFlagsAsync(names)); });
  co_return request->Result();
}

}  // namespace Ostrel
