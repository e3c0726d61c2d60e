// Base of a service that caches one kind of backend state and tells its observers when that changes.
#pragma once

#include <string>
#include <type_traits>

#include "platform/backend/BackendErrors.h"
#include "platform/backend/client/RetryScope.h"
#include "platform/backend/system/IAppSystem.h"
#include "platform/backend/system/ObservableSystemBase.h"
#include "platform/base/JsonFwd.h"

namespace Ostrel {

class GameServerService;

/// How often a call is tried while it fails on the network.
constexpr int kNetworkTries = 5;

/// Told of each failed try of a call: its number from 1, its failure, and whether another try follows.
using FailedTry = std::function<void(int tryNumber, const std::exception_ptr& failure, bool tryingAgain)>;

/// Calls `call` until it ends without a network error, at most `kNetworkTries` times, as one `RetryScope`,
/// and gives its answer or the failure that ended it.
template <class T = void>
Task<T> WithNetworkRetries(std::type_identity_t<std::function<Task<T>()>> call, FailedTry onFailedTry = {}) {
  const RetryScope scope;
  for (int tryNumber = 1;; ++tryNumber) {
    std::exception_ptr failure;
    try {
      co_return co_await scope.Attempt<T>(call);
    } catch (const std::exception&) {
      failure = std::current_exception();
    }
    const bool tryingAgain = tryNumber < kNetworkTries && IsNetworkError(failure);
    if (onFailedTry) onFailedTry(tryNumber, failure, tryingAgain);
    if (!tryingAgain) std::rethrow_exception(failure);
  }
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
