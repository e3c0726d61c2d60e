// Base of a service that caches one kind of backend state and tells its observers when that changes.
#pragma once

#include <string>
#include <type_traits>

#include "platform/backend/BackendErrors.h"
#include "platform/backend/client/RetryPolicies.h"
#include "platform/backend/client/RetryScope.h"
#include "platform/backend/system/IAppSystem.h"
#include "platform/backend/system/ObservableSystemBase.h"
#include "platform/base/JsonFwd.h"

namespace Ostrel {

class GameServerService;

/// Calls `call` under `RetryPolicies::Network` as one `RetryScope`, and gives its answer or the failure that
/// ended the tries.
template <class T = void>
Task<T> WithNetworkRetries(std::type_identity_t<std::function<Task<T>()>> call, FailedTry onFailedTry = {}) {
  const RetryScope scope;
  co_return co_await RetryOnNetwork<T>(
      RetryPolicies::Network, [&scope, &call] { return scope.Attempt<T>(call); }, std::move(onFailedTry));
}

class BackendServiceBase : public IInitializableSystem {
 public:
  BackendServiceBase(std::string name, IAppLogger& logger, GameServerService& server)
      : _name(std::move(name)), _logger(logger), _server(server) {}

  std::string Name() const override { return _name; }
  bool IsInitialized() const override { return _initialized; }

  /// Fills the cache.
  Task<> InitializeAsync() override;
  /// After a network failure, keeps trying in the background: an empty cache would look like lost progress.
  Task<> InitializeFailedAsync(std::exception_ptr error) override;

  /// Reads the state from the backend and notifies the observers.
  virtual Task<> RefreshAsync() = 0;

 protected:
  /// Both give the answer's "Result". When it has a "State", that goes through `UpdateCache` and the
  /// observers are notified first.
  Task<Json> ReadAsync(std::string operation, Json arguments);
  Task<Json> WriteAsync(std::string operation, Json arguments);
  /// The same for a call made on the client directly.
  Task<Json> AcceptAsync(Task<Json> call);

  virtual void UpdateCache(const Json& state) = 0;

  IAppLogger& Logger() const { return _logger; }
  GameServerService& Server() const { return _server; }

 private:
  virtual void OnCacheUpdated() = 0;
  Task<> InitializeWhenOnlineAsync();

  std::string _name;
  IAppLogger& _logger;
  GameServerService& _server;
  bool _initialized = false;
};

/// `Self` is the deriving class.
template <class Self>
class BackendService : public BackendServiceBase, public ObservableSystemBase<Self> {
 public:
  using BackendServiceBase::BackendServiceBase;

 private:
  void OnCacheUpdated() final { this->NotifyObservers(); }
};

}  // namespace Ostrel
