// Holds the game's services: initialises them in order, finds them by type, pauses them and shuts them down.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/backend/system/IAppSystem.h"
#include "platform/backend/system/SinkGroups.h"
#include "platform/base/Log.h"

namespace Ostrel {

class ConnectivityMonitor;

class SystemsContainer {
 public:
  SystemsContainer(std::string name, IAppLogger& logger,
                   std::shared_ptr<ConnectivityMonitor> connectivity = nullptr);
  SystemsContainer(const SystemsContainer&) = delete;
  /// Destroys the services that it owns, the last first.
  ~SystemsContainer();

  /// The newest container that exists, or null: the one that `FindSystem` searches.
  static SystemsContainer* Current();

  /// Creates and registers a service that the container owns.
  template <class T, class... Args>
  T& Emplace(Args&&... args) {
    auto system = std::make_shared<T>(std::forward<Args>(args)...);
    _entries.push_back({system.get(), system, {}});
    return *system;
  }

  /// Registers a service that is owned elsewhere. A scene component drops out when it is destroyed; anything
  /// else must outlive the container.
  void Add(IAppSystem& system);

  /// The first registered service that is a `T`, or null.
  template <class T>
  T* Find() const {
    for (const Entry& entry : _entries) {
      if (auto* found = dynamic_cast<T*>(entry.Get())) return found;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> FindAll() const {
    std::vector<T*> all;
    for (const Entry& entry : _entries) {
      if (auto* found = dynamic_cast<T*>(entry.Get())) all.push_back(found);
    }
    return all;
  }

  /// Initialises every service, one after the other. A failure is logged and handed to that service's
  /// `InitializeFailedAsync`, and ends the run only when that throws, or when the device's storage refused a
  /// write (`StorageError`). It can be run again.
  Task<> InitializeAsync();
  bool IsInitialized() const { return _initialized; }
  /// From 0 to 1, as the services finish initialising.
  float InitializationProgress() const { return _progress; }

  /// Both start every service's step in this frame, which may be the last, and log the failures.
  Task<> PauseResumeAsync(bool paused);
  Task<> ShutdownAsync();

  const std::string& Name() const { return _name; }
  IAppLogger& Logger() const { return _logger; }
  /// Null when the container was made without one.
  ConnectivityMonitor* Connectivity() const { return _connectivity.get(); }
  AnalyticsGroup Analytics() const { return AnalyticsGroup(*this); }
  CrashLogGroup CrashLog() const { return CrashLogGroup(*this); }

 private:
  struct Entry {
    IAppSystem* Get() const { return system ? system : component.Get(); }
    IAppSystem* system;
    std::shared_ptr<IAppSystem> owned;
    Handle<IAppSystem> component;
  };

  Task<> Initialize(IInitializableSystem* system);
  Task<> LogFailure(std::string step, std::string systemName, std::function<Task<>()> run);

  std::string _name;
  IAppLogger& _logger;
  std::shared_ptr<ConnectivityMonitor> _connectivity;
  std::vector<Entry> _entries;
  SystemsContainer* _older;
  float _progress = 0;
  bool _initialized = false;
};

/// The running game's first service that is a `T`; null when there is none, or no container.
template <class T>
T* FindSystem() {
  const auto* systems = SystemsContainer::Current();
  return systems ? systems->Find<T>() : nullptr;
}

[[noreturn]] void ThrowMissingSystem(const std::type_info& type);

/// As `FindSystem`, but throws `InvalidOperationError` when there is none.
template <class T>
T& GetSystem() {
  if (T* system = FindSystem<T>()) return *system;
  ThrowMissingSystem(typeid(T));
}

}  // namespace Ostrel
