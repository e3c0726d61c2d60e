// Books an attempt: its start and its result on the device, on the backend and in analytics.
#pragma once

#include "play/service/BoosterStock.h"
#include "play/service/LevelEvents.h"

namespace Tamsel {

struct LevelAttemptReport;

class LevelLedger {
 public:
  LevelLedger(LevelContext& context, BoosterStock& boosters, LevelEvents& events)
      : _context(context), _boosters(boosters), _events(events) {}

  /// Takes a life when the last run of the game ended in the middle of a level.
  void ChargeAbandonedLevel() const;
  void ReportStart() const;

  // These start the writes and do not wait for them.
  void BookWin(const CollectedItems& collectedBoardItems);
  void BookLoss(const std::string& failReason);
  /// Ends when the writes of the last result have; never fails.
  Task<> Settled() const { return _levelEndServerSyncTasks; }

 private:
  Task<> UpdateLevelWonDataAsync(const CollectedItems& collectedBoardItems) const;
  Task<> GrantLevelRewards() const;
  void CloseAttempt(std::vector<Task<>> writes);
  LevelAttemptReport Report() const;

  LevelContext& _context;
  BoosterStock& _boosters;
  LevelEvents& _events;
  Task<> _levelEndServerSyncTasks;
};

}  // namespace Tamsel
