// The backend that runs inside the game, for one launch.
#pragma once

#include <memory>

#include "platform/backend/server/CatalogueFolders.h"
#include "platform/backend/transport/IBackendTransport.h"
#include "platform/backend/transport/ISaveHealth.h"
#include "platform/backend/transport/NetworkConditions.h"
#include "platform/base/Clock.h"
#include "platform/storage/Files.h"

namespace Ostrel {

class BackendServer;

class EmbeddedBackend : public IBackendTransport, public ISaveHealth {
 public:
  /// The clock and the network must outlive it. Throws when another copy of the game uses `dataDir`, or
  /// when the catalogue is faulty.
  EmbeddedBackend(const std::string& dataDir, const Clock& clock, NetworkConditions& network,
                  const CatalogueFolders& catalogue = DefaultCatalogue());
  ~EmbeddedBackend() override;

  /// Applies the request at once, so that a write sent in the game's last frame is kept.
  Task<std::string> SendAsync(BackendRequest request) override;
  bool IsReachable() const override { return !_network.IsOff(); }

  /// Opens the saved game again when it takes no writes, since a connection keeps what it found at its
  /// opening: a file opened for reading only stays so once it may be written.
  bool CanSave() override;
  /// The folder of the saved game.
  std::string SaveLocation() const override { return _folder; }
  std::string DamagedSaveCopy() const override;
  SaveLoss DamagedSaveLoss() const override;
  void ForgetDamagedSave() override;

 private:
  std::string Carry(const BackendRequest& request, Loss loss);

  std::string _folder;
  FolderLock _lock;
  NetworkConditions& _network;
  std::unique_ptr<BackendServer> _server;
  Task<> _lastArrival;
};

}  // namespace Ostrel
