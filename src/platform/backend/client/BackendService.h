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
  /// Whether the game may start on an empty cache when the first reading fails.
  enum class FirstRead {
    MayFail,
    /// The service holds the player's progress, which an empty cache would show as lost and play on from
    /// there: the start waits until it has been read, as it waits for the sign-in.
    Needed,
  };

  BackendServiceBase(std::string name, IAppLogger& logger, GameServerService& server,
                     FirstRead firstRead = FirstRead::MayFail)
      : _name(std::move(name)), _logger(logger), _server(server), _firstRead(firstRead) {}

  std::string Name() const override { return _name; }
  bool IsInitialized() const override { return _initialized; }

  /// Fills the cache.
  Task<> InitializeAsync() override;
  /// Once read, the cache is kept whatever a later start's reading meets. Never read, a service that is
  /// `Needed` ends the start; any other keeps trying in the background after a network failure.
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
  FirstRead _firstRead;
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
