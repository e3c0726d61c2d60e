#include "platform/backend/system/SystemsContainer.h"

#include "platform/backend/BackendErrors.h"

namespace Ostrel {

namespace {
/// The head of the list of containers that exist, newest first.
SystemsContainer* newestContainer = nullptr;

/// Turns an error thrown before a task exists into a failed task.
Task<> Run(std::function<Task<>()> step) { co_await step(); }
}  // namespace

SystemsContainer::SystemsContainer(std::string name, IAppLogger& logger,
                                   std::shared_ptr<ConnectivityMonitor> connectivity)
    : _name(std::move(name)),
      _logger(logger),
      _connectivity(std::move(connectivity)),
      _older(std::exchange(newestContainer, this)) {}

SystemsContainer::~SystemsContainer() {
  while (!_entries.empty()) {
    // Off the list first, so that a destructor that looks up a service finds only whole ones.
    const Entry last = std::move(_entries.back());
    _entries.pop_back();
  }
  SystemsContainer** link = &newestContainer;
  while (*link != this) link = &(*link)->_older;
  *link = _older;
}

SystemsContainer* SystemsContainer::Current() { return newestContainer; }

void SystemsContainer::Add(IAppSystem& system) {
  const auto* object = dynamic_cast<const Object*>(&system);
  const bool checked = object && !object->weak_from_this().expired();
  _entries.push_back(checked ? Entry{nullptr, nullptr, system} : Entry{&system, nullptr, {}});
}

Task<> SystemsContainer::InitializeAsync() {
  _initialized = false;
  _progress = 0;
  for (size_t i = 0; i < _entries.size(); ++i) {
    if (auto* system = dynamic_cast<IInitializableSystem*>(_entries[i].Get())) co_await Initialize(system);
    _progress = static_cast<float>(i + 1) / static_cast<float>(_entries.size());
  }
  _progress = 1;
  _initialized = true;
}

Task<> SystemsContainer::Initialize(IInitializableSystem* system) {
  if (const auto error = co_await ErrorOf(Run([system] { return system->InitializeAsync(); }))) {
    _logger.Error("[{0}] Failed to initialize {1}: {2}", _name, system->Name(), Describe(error));
    // A service left without its state by a disk that refused a write would be played on as it is, and
    // what is won with it lost: the start waits for the player to mend the disk.
    if (Is<StorageError>(error)) std::rethrow_exception(error);
    co_await system->InitializeFailedAsync(error);
  } else if (const auto* user = dynamic_cast<const IUserIdSource*>(system)) {
    Analytics().SetUser(*user);
    CrashLog().SetCrashLogUser(*user);
  }
}

Task<> SystemsContainer::PauseResumeAsync(bool paused) {
  std::vector<Task<>> steps;
  for (auto* system : FindAll<IPausableSystem>()) {
    steps.push_back(LogFailure(paused ? "pause" : "resume", system->Name(),
                               [system, paused] { return system->PauseResumeAsync(paused); }));
  }
  return WhenAll(std::move(steps));
}

Task<> SystemsContainer::ShutdownAsync() {
  std::vector<Task<>> steps;
  for (auto* system : FindAll<IShutdownAwareSystem>()) {
    steps.push_back(LogFailure("shut down", system->Name(), [system] { return system->ShutdownAsync(); }));
  }
  return WhenAll(std::move(steps));
}

Task<> SystemsContainer::LogFailure(std::string step, std::string systemName, std::function<Task<>()> run) {
  if (const auto error = co_await ErrorOf(Run(std::move(run)))) {
    _logger.Error("[{0}] Failed to {1} {2}: {3}", _name, step, systemName, Describe(error));
  }
}

void ThrowMissingSystem(const std::type_info& type) {
  throw InvalidOperationError(fmt::format("No service of type {} is registered.", type.name()));
}

}  // namespace Ostrel
