#include "platform/backend/transport/EmbeddedBackend.h"

#include "platform/backend/BackendErrors.h"
#include "platform/backend/server/BackendServer.h"
#include "platform/base/Log.h"
#include "platform/base/OffFrame.h"

namespace Ostrel {

namespace {
/// Ends once the request is applied and its delay has passed, after the previous answer.
Task<> Arrive(float delaySeconds, Task<> applied, Task<> previousArrival) {
  co_await Delay(delaySeconds);
  co_await applied;
  co_await previousArrival;
}
}  // namespace

EmbeddedBackend::EmbeddedBackend(const std::string& dataDir, const Clock& clock, NetworkConditions& network,
                                 const CatalogueFolders& catalogue)
    : _folder(BackendServer::FolderIn(dataDir)),
      _lock(_folder),
      _clock(clock),
      _network(network),
      _disk(Runtime::Current().Tasks().Disk()),
      _opening(Open(dataDir, catalogue)) {}

EmbeddedBackend::~EmbeddedBackend() {
  // Closing folds the log into the saved game, which waits for the disk, so it comes after what was sent.
  _disk.Post([this] { _server.reset(); }, [] {});
  _disk.WaitUntilIdle();
}

Task<> EmbeddedBackend::Open(std::string dataDir, CatalogueFolders catalogue) {
  // Salvage, the log's check and the schema's upgrades wait for the disk, so the first frames draw meanwhile;
  // whatever is sent before the save is open waits behind it on the worker.
  const Health opened = co_await OffFrame<Health>(
      [this, dataDir = std::move(dataDir), catalogue = std::move(catalogue)] {
        _server = std::make_unique<BackendServer>(dataDir, _clock, catalogue);
        const Database& save = _server->SavedGame();
        return Health{.damagedCopy = save.DamagedCopy(), .damageLoss = save.DamageLoss()};
      },
      OffFrameFailure::EndsTheRun);
  _damagedCopy = opened.damagedCopy;
  _damageLoss = opened.damageLoss;
}

BackendServer& EmbeddedBackend::Server() const {
  if (!_server) throw StorageError("The saved game is not open.");
  return *_server;
}

Task<> EmbeddedBackend::ForgetDamagedSave() {
  _damagedCopy.clear();
  return OffFrame<void>([this] { Server().SavedGame().ForgetDamagedCopy(); });
}

Task<bool> EmbeddedBackend::CanSave() {
  const Health health = co_await OffFrame<Health>([this] { return Check(); });
  _damagedCopy = health.damagedCopy;
  _damageLoss = health.damageLoss;
  co_return health.canSave;
}

EmbeddedBackend::Health EmbeddedBackend::Check() {
  Database& save = Server().SavedGame();
  if (save.TakesWrites()) return {true, save.DamagedCopy(), save.DamageLoss()};
  try {
    save.Reopen();
  } catch (const std::exception& error) {
    EngineLog().Error("[Backend] The saved game cannot be opened again: {0}", error.what());
    return {false, save.DamagedCopy(), save.DamageLoss()};
  }
  return {save.TakesWrites(), save.DamagedCopy(), save.DamageLoss()};
}

Task<std::string> EmbeddedBackend::SendAsync(BackendRequest request) {
  const auto fate = _network.NextFate(request.Operation);
  // The backend's failure is the answer's, and so no failure of a task: an answer that the end of the run
  // overtakes is not awaited, and logs nothing.
  const Task<Carried> applied = OffFrame<Carried>(
      [this, request = std::move(request), loss = fate.loss, offline = _network.IsOff(), now = _clock.Now()] {
        Carried carried;
        try {
          carried.answer = Carry(request, loss, offline, now);
        } catch (const Error&) {
          carried.failure = std::current_exception();
        }
        return carried;
      });
  // Answers keep their order, so that an older state never replaces a newer one in a cache.
  _lastArrival = Arrive(fate.delaySeconds, applied, _lastArrival);
  co_await _lastArrival;
  Carried carried = applied.Result();
  if (carried.failure) std::rethrow_exception(carried.failure);
  co_return std::move(carried.answer);
}

std::string EmbeddedBackend::Carry(const BackendRequest& request, Loss loss, bool offline, DateTime now) {
  if (loss == Loss::Request && offline)
    throw OfflineError("The server could not be reached: the device has no network.");
  if (loss == Loss::Request) throw SocketError("The server could not be reached.");
  std::string answer = Server().Handle(request, now);
  if (loss == Loss::Answer) throw TaskCanceledError("The request timed out.");
  return answer;
}

}  // namespace Ostrel
