/*
 * Passes the calls of a caching service to the backend and each answer through one place, where a
 * state in it updates the cache and notifies the observers before the caller gets its result. The
 * first refresh that succeeds marks the service as initialized, after which a failed start is
 * ignored and the background tries end.
 */
#include "platform/backend/client/BackendService.h"

#include "platform/backend/client/RetryScope.h"
#include "platform/backend/services/GameServerService.h"
#include "platform/base/Json.h"

namespace Ostrel {

Task<> BackendServiceBase::InitializeAsync() {
  co_await WithNetworkRetries([this] { return RefreshAsync(); });
  _initialized = true;
}

Task<> BackendServiceBase::InitializeFailedAsync(std::exception_ptr error) {
  if (_initialized) return {};
  if (_firstRead == FirstRead::Needed) std::rethrow_exception(error);
  // Detached, so that the start goes on without waiting for these tries. They come 3 seconds
  // apart, the first one included, and each makes up to five calls at once.
  if (IsNetworkError(error)) InitializeWhenOnlineAsync().Detach();
  return {};
}

Task<> BackendServiceBase::InitializeWhenOnlineAsync() {
  // A service that something else has read meanwhile needs no further try.
  co_await ErrorOf(RetryOnNetwork<>(RetryPolicies::InitializeWhenOnline,
                                    [this] { return _initialized ? Task<>() : InitializeAsync(); }));
}

Task<Json> BackendServiceBase::ReadAsync(std::string operation, Json arguments) {
  return AcceptAsync(_server.Client().ReadAsync(std::move(operation), std::move(arguments)));
}

Task<Json> BackendServiceBase::WriteAsync(std::string operation, Json arguments) {
  return AcceptAsync(_server.Client().WriteAsync(std::move(operation), std::move(arguments)));
}

Task<Json> BackendServiceBase::AcceptAsync(Task<Json> call) {
  Json answer = co_await call;
  // A null state leaves the cache as it is and notifies nobody.
  if (const Json& state = answer.at("State"); !state.is_null()) {
    UpdateCache(state);
    // What the observers write is no part of the caller's retried write.
    const RetryScope::Activation outsideAnyScope(nullptr);
    OnCacheUpdated();
  }
  co_return std::move(answer.at("Result"));
}

}  // namespace Ostrel
