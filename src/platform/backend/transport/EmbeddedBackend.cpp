#include "platform/backend/transport/EmbeddedBackend.h"

#include "platform/backend/BackendErrors.h"
#include "platform/backend/server/BackendServer.h"
#include "platform/base/Log.h"

namespace Ostrel {

namespace {
Task<> Arrive(float delaySeconds, Task<> previousArrival) {
  co_await Delay(delaySeconds);
  co_await previousArrival;
}
}  // namespace

EmbeddedBackend::EmbeddedBackend(const std::string& dataDir, const Clock& clock, NetworkConditions& network,
                                 const CatalogueFolders& catalogue)
    : _folder(BackendServer::FolderIn(dataDir)),
      _lock(_folder),
      _network(network),
      _server(std::make_unique<BackendServer>(dataDir, clock, catalogue)) {}

EmbeddedBackend::~EmbeddedBackend() = default;

std::string EmbeddedBackend::DamagedSaveCopy() const { return _server->SavedGame().DamagedCopy(); }

SaveLoss EmbeddedBackend::DamagedSaveLoss() const { return _server->SavedGame().DamageLoss(); }

void EmbeddedBackend::ForgetDamagedSave() { _server->SavedGame().ForgetDamagedCopy(); }

bool EmbeddedBackend::CanSave() {
  Database& save = _server->SavedGame();
  if (save.TakesWrites()) return true;
  try {
    save.Reopen();
  } catch (const std::exception& error) {
    EngineLog().Error("[Backend] The saved game cannot be opened again: {0}", error.what());
    return false;
  }
  return save.TakesWrites();
}

Task<std::string> EmbeddedBackend::SendAsync(BackendRequest request) {
  const auto fate = _network.NextFate(request.Operation);
  std::string answer;
  std::exception_ptr failure;
  try {
    answer = Carry(request, fate.loss);
  } catch (const Error&) {
    failure = std::current_exception();
  }
  // Answers keep their order, so that an older state never replaces a newer one in a cache.
  _lastArrival = Arrive(fate.delaySeconds, _lastArrival);
  co_await _lastArrival;
  if (failure) std::rethrow_exception(failure);
  co_return answer;
}

std::string EmbeddedBackend::Carry(const BackendRequest& request, Loss loss) {
  if (loss == Loss::Request && _network.IsOff())
    throw OfflineError("The server could not be reached: the device has no network.");
  if (loss == Loss::Request) throw SocketError("The server could not be reached.");
  std::string answer = _server->Handle(request);
  if (loss == Loss::Answer) throw TaskCanceledError("The request timed out.");
  return answer;
}

}  // namespace Ostrel
