// Books an attempt: its start and its result on the device, on the backend and in analytics.
#pragma once

#include <map>

#include "platform/base/Event.h"
#include "platform/base/GrowingPause.h"
#include "play/service/BoosterStock.h"
#include "play/service/LevelEvents.h"
#include "play/service/PendingResults.h"

namespace Tamsel {

struct LevelAttemptReport;

class LevelLedger {
 public:
  /// Between the sends of a result that the backend could not carry out, as while its storage is full.
  static constexpr float kFirstPauseSeconds = 5;
  static constexpr float kLongestPauseSeconds = 60;

  LevelLedger(LevelContext& context, BoosterStock& boosters, LevelEvents& events)
      : _context(context),
        _boosters(boosters),
        _events(events),
        _pending(context.Logger),
        _pauseBeforeSendingAgain(kFirstPauseSeconds, kLongestPauseSeconds) {}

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

  /// True once while the device's storage takes no write of the results, which wait in memory meanwhile: the
  /// player is to be told then. Once the storage takes writes again, a later spell is told too.
  bool TakeStorageWarning();

 private:
  /// `counted`: the sends count towards giving up.
  Task<> SendKept(bool counted);
  Task<> SendEach(bool counted);
  /// After any send of the same result that is under way.
  Task<> SendResult(std::string sessionId, bool atLevelEnd, bool counted);
  Task<> SendResultAfter(Task<> earlier, std::string sessionId, bool atLevelEnd, bool counted);
  Task<> SendResultNow(std::string sessionId, bool atLevelEnd, bool counted);
  /// The write's lasting id is `lastingId` and its name.
  Task<> SendWrite(std::string sessionId, std::string lastingId, std::string write, std::string type,
                   std::function<Task<>()> send);
  Task<> SendEvents(std::string sessionId, std::string lastingId, EventUpdatePlan plan, bool atLevelEnd);
  /// After a write that the backend could not carry out, or that the device's storage refused.
  void TryAgainLater(const std::exception_ptr& failure = nullptr);
  Task<> SendAgainAfterPauses();
  bool CannotSave() const;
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
  /// The last send of each result that may be under way, by session.
  std::map<std::string, Task<>> _sendsUnderWay;
  Subscription _connectivity;

  /// A write could not be carried out since the last pause.
  bool _notCarriedOut = false;
  /// The backend's storage refused a write since the last pause.
  bool _storageRefused = false;
  bool _storageWarned = false;
  GrowingPause _pauseBeforeSendingAgain;
  /// The lasting ids of results forgotten while the disk refused the preferences.
  std::vector<std::string> _releasesOnceSaved;
  Task<> _sendingAgain;
};

}  // namespace Tamsel
