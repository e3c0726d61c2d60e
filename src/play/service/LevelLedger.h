// Books an attempt: its start and its result on the device, on the backend and in analytics.
#pragma once

#include "platform/base/Event.h"
#include "play/service/BoosterStock.h"
#include "play/service/LevelEvents.h"
#include "play/service/PendingResults.h"

namespace Tamsel {

struct LevelAttemptReport;

class LevelLedger {
 public:
  LevelLedger(LevelContext& context, BoosterStock& boosters, LevelEvents& events)
      : _context(context), _boosters(boosters), _events(events), _pending(context.Logger) {}

  /// Takes a life when the last run of the game ended in the middle of a level that it had not won.
  void ChargeAbandonedLevel() const;
  /// Sends the results that are kept again whenever the network comes back.
  void FollowConnectivity();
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

  /// Sends the kept results of earlier attempts, the oldest first, and ends when the backend has confirmed
  /// them or they have failed again. Never fails.
  Task<> SendPendingResults();

 private:
  Task<> SendEach();
  Task<> SendResult(std::string sessionId, bool atLevelEnd);
  /// The write's lasting id is `lastingId` and its name.
  Task<> SendWrite(std::string sessionId, std::string lastingId, std::string write, std::string type,
                   std::function<Task<>()> send);
  Task<> SendEvents(std::string sessionId, std::string lastingId, EventUpdatePlan plan, bool atLevelEnd);
  /// Once `sent` has been sent again: the backend may forget the ids of a result that is done, and the
  /// holdings shown catch up with what its late writes paid.
  Task<> AfterSend(PendingLevelResult sent, bool atLevelEnd);
  /// Tells the backend that no write made from `lastingId` will be sent again. Never fails.
  Task<> Release(std::string lastingId);
  int64_t CoinsOfWin() const;
  void ReportCoins() const;
  void CloseAttempt(std::vector<Task<>> writes);
  LevelAttemptReport Report() const;

  LevelContext& _context;
  BoosterStock& _boosters;
  LevelEvents& _events;
  PendingResults _pending;
  Task<> _levelEndServerSyncTasks;
  Task<> _sendingPending;
  Subscription _connectivity;
};

}  // namespace Tamsel
