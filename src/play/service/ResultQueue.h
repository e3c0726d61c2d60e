// Sends the kept results of won levels until the backend has each of their writes.
//
// A result goes out at the level's end, again at each launch and whenever the network comes back, and after
// growing pauses while the backend cannot carry its writes out or the device's storage refuses them. Each
// write keeps its id across all of these sends, so that the backend applies it once.
#pragma once

#include <exception>
#include <functional>
#include <map>
#include <string>

#include "platform/backend/client/RetryPolicies.h"
#include "platform/base/Event.h"
#include "play/service/LevelEvents.h"
#include "play/service/LevelReservedFile.h"

namespace Tamsel {

/// Runs `send` with its retries under the lasting id, which gives its writes the same ids in every launch.
/// Gives the failure that ended them, or null. The ids hold the scope of the retries within the lasting one,
/// as those of the writes that an older version kept did when they reached the backend.
Task<std::exception_ptr> SendUnder(std::string lastingId, IAppLogger* logger, std::string type,
                                   std::function<Task<>()> send);

class ResultQueue {
 public:
  /// Between the sends of a result that the backend could not carry out, as while its storage is full.
  static constexpr float kFirstPauseSeconds = RetryPolicies::SendResultsAgain.firstPauseSeconds;
  static constexpr float kLongestPauseSeconds = RetryPolicies::SendResultsAgain.longestPauseSeconds;

  ResultQueue(LevelContext& context, LevelEvents& events)
      : _context(context), _events(events), _reservedFile(context.Logger) {}

  std::optional<PendingLevelResult> Find(const std::string& sessionId) const {
    return _reservedFile.FindResult(sessionId);
  }
  /// Adds the result, or replaces that of the same attempt. What the storage refuses of it waits in memory
  /// and is written again after pauses.
  void Keep(PendingLevelResult result);

  /// Sends the results that are kept again whenever the network comes back.
  void FollowConnectivity();
  /// Sends the kept result of the attempt that has just ended. Never fails.
  Task<> SendAtLevelEnd(std::string sessionId) {
    return SendResult(std::move(sessionId), /*atLevelEnd=*/true, /*counted=*/true);
  }
  /// Sends the kept results of earlier attempts, the oldest first, and ends when the backend has confirmed
  /// them or they have failed again. Never fails.
  Task<> SendAll() { return SendKept(/*counted=*/true); }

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
  /// Forgets a result whose sends ran out, and lets the backend forget its ids.
  Task<> GiveUp(PendingLevelResult kept);
  /// Marks the result as sent, and counts the send towards giving up when it is `counted`.
  void CountSend(PendingLevelResult& kept, bool counted);
  /// Starts the writes of the result that are not done yet.
  std::vector<Task<>> StartWrites(const PendingLevelResult& result, bool atLevelEnd);
  /// The stats and the coins, as one win or apart.
  void StartWinWrites(const PendingLevelResult& result, std::vector<Task<>>& writes);
  /// The live events' write; at the level's end, one that is done tells the level's end at once.
  void StartEventsWrite(const PendingLevelResult& result, bool atLevelEnd, std::vector<Task<>>& writes);
  /// The stats and the coins of a result that an older version kept, each under its own id.
  void StartWritesApart(const PendingLevelResult& result, std::vector<Task<>>& writes);
  /// Adds the send of `write` to `writes` unless it is done.
  void StartWrite(const PendingLevelResult& result, const char* write, const char* type,
                  std::vector<Task<>>& writes, std::function<Task<>()> call);
  Task<> SendWrite(std::string sessionId, std::string requestId, std::string write, std::string type,
                   std::function<Task<>()> send);
  /// The stats and the coins of the win, which the backend books as one.
  Task<> SendWin(std::string sessionId, std::string requestId, LevelWin win);
  /// The stats after a win that the backend booked. Never fails.
  Task<> ReadStatsAfterWin();
  Task<> SendEvents(std::string sessionId, std::string requestId, EventUpdatePlan plan, bool atLevelEnd);
  /// The one rule for every write: it is done once sent, unless it failed in a way that may go through later.
  void Settle(const std::string& sessionId, const std::vector<std::string>& writes,
              const std::exception_ptr& unsent);
  /// What the writes since the last pause left unwritten, the worst of it: a write that the device's storage
  /// refused is one that the backend could not carry out, too.
  enum class Unwritten { Nothing, NotCarriedOut, StorageRefused };
  /// What a write that failed so leaves unwritten.
  static Unwritten UnwrittenBy(const std::exception_ptr& failure);
  /// After a write that the backend could not carry out, or that the device's storage refused.
  void TryAgainLater(const std::exception_ptr& failure = nullptr);
  /// Starts the sends after pauses while a write waits for the backend or the device's storage.
  void SendAgainWhileUnwritten();
  /// Starts the saves of the preferences while the disk refuses them.
  void SaveAgainWhileRefused();
  Task<> SendAgainAfterPauses();
  /// One send of those: tells whether it left no write waiting for the backend or the device's storage.
  Task<bool> SendAgain();
  Task<> SaveOnceTheDiskTakesIt();
  bool CannotSave() const;
  /// Once `sent` has been sent again: the backend may forget the ids of a result that is done, and the
  /// holdings shown catch up with what its late writes paid.
  Task<> AfterSend(PendingLevelResult sent, bool atLevelEnd);
  /// Tells the backend that no write made from `requestId` will be sent again, once the disk holds that the
  /// result is forgotten. Never fails.
  Task<> Release(std::string requestId);
  /// The releases that waited for the disk to take the preferences.
  Task<> ReleaseOnceSaved();

  LevelContext& _context;
  LevelEvents& _events;
  LevelReservedFile _reservedFile;
  Task<> _sendingPending;
  /// The last send of each result that may be under way, by session.
  std::map<std::string, Task<>> _sendsUnderWay;
  Subscription _connectivity;

  /// The sends go on after pauses until a round of them leaves nothing unwritten.
  Unwritten _unwrittenSincePause = Unwritten::Nothing;
  /// The player has been told of the spell in which the storage refuses writes, which ends with the pauses.
  bool _storageWarned = false;
  /// The lasting ids of results forgotten while the disk refused the preferences.
  std::vector<std::string> _releasesOnceSaved;
  Task<> _sendingAgain;
  Task<> _savingAgain;
};

}  // namespace Tamsel
