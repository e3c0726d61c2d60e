// The backend that runs inside the game, for one launch.
#pragma once

#include <memory>

#include "platform/backend/server/CatalogueFolders.h"
#include "platform/backend/transport/IBackendTransport.h"
#include "platform/backend/transport/NetworkConditions.h"
#include "platform/base/Clock.h"
#include "platform/storage/Files.h"

namespace Ostrel {

class BackendServer;

class EmbeddedBackend : public IBackendTransport {
 public:
  /// The clock and the network must outlive it. Throws when another copy of the game uses `dataDir`, or
  /// when the catalogue is faulty.
  EmbeddedBackend(const std::string& dataDir, const Clock& clock, NetworkConditions& network,
                  const CatalogueFolders& catalogue = DefaultCatalogue());
  ~EmbeddedBackend() override;

  /// Applies the request at once, so that a write sent in the game's last frame is kept.
  Task<std::string> SendAsync(BackendRequest request) override;
  bool IsReachable() const override { return !_network.IsOff(); }

  /// Where the saved game is kept.
  const std::string& SaveFolder() const { return _folder; }
  /// Where a damaged saved game was set aside at the start, to begin a new one; empty when it was sound.
  const std::string& DamagedSaveCopy() const;
  /// Once the player has read where the damaged saved game was kept.
  void ForgetDamagedSave();
  /// Whether the saved game can keep nothing, and so every write would fail. Looks at the file again when
  /// it could not be written before.
  bool CanSave();

 private:
  std::string Carry(const BackendRequest& request, Loss loss);

  std::string _folder;
  FolderLock _lock;
  NetworkConditions& _network;
  std::unique_ptr<BackendServer> _server;
  Task<> _lastArrival;
};

}  // namespace Ostrel
