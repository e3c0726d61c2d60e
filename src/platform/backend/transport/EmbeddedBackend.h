// The backend that runs inside the game, for one launch. It stands where a hosted one would, across a
// network: it applies the requests in the order sent, on the disk worker, and answers on the main thread.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/backend/server/CatalogueFolders.h"
#include "platform/backend/transport/IBackendTransport.h"
#include "platform/backend/transport/ISaveHealth.h"
#include "platform/backend/transport/NetworkConditions.h"
#include "platform/base/Clock.h"
#include "platform/base/DiskWorker.h"
#include "platform/storage/Files.h"

namespace Ostrel {

class BackendServer;

class EmbeddedBackend : public IBackendTransport, public ISaveHealth {
 public:
  /// The clock and the network must outlive it. Throws when another copy of the game uses `dataDir`. The
  /// saved game opens on the disk worker, ahead of every request: what keeps it from opening, as a faulty
  /// catalogue or a save from a newer version, ends the run at the frame that takes the opening over.
  EmbeddedBackend(const std::string& dataDir, const Clock& clock, NetworkConditions& network,
                  const CatalogueFolders& catalogue = DefaultCatalogue());
  ~EmbeddedBackend() override;

  /// Applies the request off the frame, after those sent before it, as of the time it is sent; the answer
  /// arrives once it is applied and the network's delay has passed. A write sent in the game's last frame is
  /// kept, since the backend finishes what was sent before it closes.
  Task<std::string> SendAsync(BackendRequest request) override;
  bool IsReachable() const override { return !_network.IsOff(); }

  /// Opens the saved game again when it takes no writes, since a connection keeps what it found at its
  /// opening: a file opened for reading only stays so once it may be written. On the disk worker, after what
  /// was sent before.
  Task<bool> CanSave() override;
  /// The folder of the saved game.
  std::string SaveLocation() const override { return _folder; }
  /// As of the opening or the last `CanSave`.
  std::string DamagedSaveCopy() const override { return _damagedCopy; }
  SaveLoss DamagedSaveLoss() const override { return _damageLoss; }
  Task<> ForgetDamagedSave() override;

 private:
  /// What a request came to on the disk worker.
  struct Carried {
    std::string answer;
    std::exception_ptr failure;
  };
  struct Health {
    bool canSave = false;
    std::string damagedCopy;
    SaveLoss damageLoss = SaveLoss::Everything;
  };

  /// Follows the opening to its end on the main thread.
  Task<> Open(std::string dataDir, CatalogueFolders catalogue);

  /// On the disk worker.
  std::string Carry(const BackendRequest& request, Loss loss, bool offline, DateTime now);
  Health Check();
  /// The opened server; one whose opening failed carries out no request.
  BackendServer& Server() const;

  std::string _folder;
  FolderLock _lock;
  const Clock& _clock;
  NetworkConditions& _network;
  DiskWorker& _disk;
  /// Made and used on the disk worker alone.
  std::unique_ptr<BackendServer> _server;
  Task<> _lastArrival;
  std::string _damagedCopy;
  SaveLoss _damageLoss = SaveLoss::Everything;
  Task<> _opening;
};

}  // namespace Ostrel
