// Books an attempt: its start and its result on the device, on the backend and in analytics. The result's
// writes go through the queue of kept results.
#pragma once

#include "play/service/BoosterStock.h"
#include "play/service/LevelEvents.h"
#include "play/service/LevelReservedFile.h"
#include "play/service/ResultQueue.h"

namespace Tamsel {

struct LevelAttemptReport;

class LevelLedger {
 public:
  LevelLedger(LevelContext& context, BoosterStock& boosters, LevelEvents& events)
      : _context(context),
        _boosters(boosters),
        _events(events),
        _results(context, events),
        _reservedFile(context.Logger) {}

  /// Takes a life when the last run of the game ended in the middle of a level that it had not won.
  void ChargeAbandonedLevel() const;
  /// The attempt under way costs a life if the app ends in it.
  void StakeLife() const;
  /// No life is at stake any longer in the attempt `session`.
  void EndStake(const std::string& session) const;
  /// Sends the results that are kept again whenever the network comes back.
  void FollowConnectivity() { _results.FollowConnectivity(); }
  void ReportStart() const;

  /// Keeps the win of the attempt under way on the device, with all that its end will write, and takes its
  /// life off the stake. Called again with other items collected, it records those instead while nothing has
  /// been sent.
  void RecordWin(const CollectedItems& collectedBoardItems);
  /// The attempt under way has been won, though its end may not have been booked yet.
  bool HasRecordedWin() const;

  // These start the writes and do not wait for them.
  void BookWin(const CollectedItems& collectedBoardItems);
  void BookLoss(const std::string& failReason);
  /// Ends when the writes of the last result have; never fails.
  Task<> Settled() const { return _levelEndServerSyncTasks; }
  /// Ends once the device has what it kept of a recorded win on the disk, where a power cut cannot take it:
  /// the win is shown, and the backend may not have it yet.
  Task<> KeptOnDisk() const { return _keptOnDisk; }

  /// Sends the kept results of earlier attempts, the oldest first, and ends when the backend has confirmed
  /// them or they have failed again. Never fails.
  Task<> SendPendingResults() { return _results.SendAll(); }

  /// True once while the device's storage takes no write of the results, which wait in memory meanwhile: the
  /// player is to be told then. Once the storage takes writes again, a later spell is told too.
  bool TakeStorageWarning() { return _results.TakeStorageWarning(); }

 private:
  /// Keeps other items collected in a win that is kept already, while nothing of it has been sent.
  void RecordCollectedAgain(PendingLevelResult kept, const CollectedItems& collectedBoardItems);
  void RecordFirstWin(const CollectedItems& collectedBoardItems);
  /// Starts the wait that `KeptOnDisk` gives.
  void KeepOnDisk();
  int64_t CoinsOfWin() const;
  void ReportCoins() const;
  void ReportWin(const CollectedItems& collectedBoardItems) const;
  void CloseAttempt(std::vector<Task<>> writes);
  LevelAttemptReport Report() const;

  LevelContext& _context;
  BoosterStock& _boosters;
  LevelEvents& _events;
  ResultQueue _results;
  LevelReservedFile _reservedFile;
  Task<> _levelEndServerSyncTasks;
  Task<> _keptOnDisk;
};

}  // namespace Tamsel
