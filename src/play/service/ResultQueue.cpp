#include "play/service/ResultQueue.h"

#include <algorithm>

#include "core/Constants.h"
#include "core/ServerRetry.h"
#include "events/model/EventsSystem.h"
#include "events/model/RefreshHoldings.h"
#include "platform/backend/BackendErrors.h"
#include "platform/backend/client/RetryScope.h"
#include "platform/backend/services/EconomyService.h"
#include "platform/backend/services/GameServerService.h"
#include "platform/backend/services/LeaderboardService.h"
#include "platform/backend/services/StatsService.h"
#include "platform/backend/system/ConnectivityMonitor.h"
#include "platform/backend/system/SystemsContainer.h"
#include "platform/storage/PreferencesStore.h"

namespace Tamsel {

namespace {

constexpr char kLeaderboardId[] = "user";

/// The lasting id of one write of a result: the same in every launch that sends it.
std::string WriteId(const std::string& requestId, const std::string& write) {
  return requestId + "/" + write;
}

}  // namespace

Task<std::exception_ptr> SendUnder(std::string lastingId, IAppLogger* logger, std::string type,
                                   std::function<Task<>()> send) {
  co_return co_await RetryScope(std::move(lastingId)).Attempt<std::exception_ptr>([&] {
    return RetryOnNetworkError(logger, std::move(type), std::move(send));
  });
}

void ResultQueue::Keep(PendingLevelResult result) {
  _reservedFile.KeepResult(std::move(result));
  TryAgainLater();
}

void ResultQueue::FollowConnectivity() {
  const SystemsContainer* systems = SystemsContainer::Current();
  ConnectivityMonitor* monitor = systems ? systems->Connectivity() : nullptr;
  if (!monitor) return;
  _connectivity = monitor->OnConnectivityChanged.Subscribe([this](bool online) {
    if (online) SendAll().Detach();
  });
}

bool ResultQueue::TakeStorageWarning() { return CannotSave() && !std::exchange(_storageWarned, true); }

Task<> ResultQueue::SendKept(bool counted) {
  if (_sendingPending.IsDone())
    _sendingPending = _context.Attempt("send the results of won levels", SendEach(counted));
  return _sendingPending;
}

Task<> ResultQueue::SendEach(bool counted) {
  std::vector<std::string> sessions;
  for (const PendingLevelResult& result : _reservedFile.Results()) {
    // The level's own end sends that of the attempt under way.
    if (_context.Phase != LevelPhase::Playing || result.SessionId != _context.Info.UniqueLevelId)
      sessions.push_back(result.SessionId);
  }
  for (std::string& session : sessions)
    co_await SendResult(std::move(session), /*atLevelEnd=*/false, counted);
}

Task<> ResultQueue::SendResult(std::string sessionId, bool atLevelEnd, bool counted) {
  // Two sends of one result at once would each take the other's writes as confirmed: the first to end
  // releases the ids while the other may still send a write again, which the backend then applies again.
  std::erase_if(_sendsUnderWay, [](const auto& send) { return send.second.IsDone(); });
  Task<>& underWay = _sendsUnderWay[sessionId];
  underWay = SendResultAfter(underWay, std::move(sessionId), atLevelEnd, counted);
  return underWay;
}

Task<> ResultQueue::SendResultAfter(Task<> earlier, std::string sessionId, bool atLevelEnd, bool counted) {
  co_await ErrorOf(std::move(earlier));
  co_await SendResultNow(std::move(sessionId), atLevelEnd, counted);
}

Task<> ResultQueue::SendResultNow(std::string sessionId, bool atLevelEnd, bool counted) {
  auto kept = _reservedFile.FindResult(sessionId);
  if (!kept) co_return;
  // One that an older version kept, waiting for the coins of a level that paid none.
  if (kept->IsComplete()) {
    _reservedFile.ForgetResult(sessionId);
    co_return;
  }
  if (!RetryPolicies::ResultSends.AllowsTryAfter(kept->Sends)) {
    co_await GiveUp(std::move(*kept));
    co_return;
  }
  CountSend(*kept, counted);
  co_await WhenAll(StartWrites(*kept, atLevelEnd));
  co_await AfterSend(std::move(*kept), atLevelEnd);
}

Task<> ResultQueue::GiveUp(PendingLevelResult kept) {
  _context.Logger.Error("Gave up sending the result of level {0} after {1} tries", kept.LevelPlayed,
                        kept.Sends);
  _reservedFile.ForgetResult(kept.SessionId);
  co_await Release(kept.RequestId);
}

void ResultQueue::CountSend(PendingLevelResult& kept, bool counted) {
  // The sends after a pause do not count: a full disk may last long, and giving up would lose the win.
  if (!counted && kept.Sent) return;
  if (counted) ++kept.Sends;
  kept.Sent = true;
  _reservedFile.KeepResult(kept);
}

std::vector<Task<>> ResultQueue::StartWrites(const PendingLevelResult& result, bool atLevelEnd) {
  std::vector<Task<>> writes;
  // In this order, as the backend should see them.
  StartWrite(result, PendingLevelResult::kScore, "update leaderboard record", writes, [score = result.Score] {
    return GetSystem<LeaderboardService>().WriteRecordAsync(kLeaderboardId, score);
  });
  StartWinWrites(result, writes);
  StartEventsWrite(result, atLevelEnd, writes);
  return writes;
}

void ResultQueue::StartWinWrites(const PendingLevelResult& result, std::vector<Task<>>& writes) {
  if (!result.AsOneWin) {
    StartWritesApart(result, writes);
  } else if (!result.IsDone(PendingLevelResult::kStats)) {
    writes.push_back(SendWin(result.SessionId, result.RequestId, _reservedFile.WinOf(result)));
  }
}

void ResultQueue::StartEventsWrite(const PendingLevelResult& result, bool atLevelEnd,
                                   std::vector<Task<>>& writes) {
  if (!result.IsDone(PendingLevelResult::kEvents)) {
    writes.push_back(SendEvents(result.SessionId, result.RequestId, result.Events, atLevelEnd));
  } else if (atLevelEnd) {
    _events.OnWinWritten(std::nullopt);
  }
}

void ResultQueue::StartWritesApart(const PendingLevelResult& result, std::vector<Task<>>& writes) {
  // Kept by an older version, which may have got either write to the backend before its answer was lost:
  // sent again under their own ids, each is applied once. As one win under a new id, the stats that
  // reached would leave the coins unpaid, and the coins that reached would be paid again.
  StartWrite(result, PendingLevelResult::kStats, "update stats", writes,
             [this, changes = result.StatChanges()] { return _context.Stats.UpdateStatsAsync(changes); });
  StartWrite(result, PendingLevelResult::kCoins, "grant rewards", writes, [this, coins = result.Coins] {
    return _context.Economy.GrantAsync({{Constants::CURRENCIES_COINS, coins}});
  });
}

void ResultQueue::StartWrite(const PendingLevelResult& result, const char* write, const char* type,
                             std::vector<Task<>>& writes, std::function<Task<>()> call) {
  if (!result.IsDone(write))
    writes.push_back(SendWrite(result.SessionId, result.RequestId, write, type, std::move(call)));
}

Task<> ResultQueue::SendWrite(std::string sessionId, std::string requestId, std::string write,
                              std::string type, std::function<Task<>()> send) {
  const auto failure =
      co_await SendUnder(WriteId(requestId, write), &_context.Logger, std::move(type), std::move(send));
  Settle(sessionId, {write}, failure);
}

Task<> ResultQueue::SendWin(std::string sessionId, std::string requestId, LevelWin win) {
  const auto failure = co_await SendUnder(WriteId(requestId, "win"), &_context.Logger, "book the win",
                                          [this, win] { return _context.Economy.BookLevelWinAsync(win); });
  std::vector<std::string> done{PendingLevelResult::kStats};
  if (win.Coins > 0) done.emplace_back(PendingLevelResult::kCoins);
  Settle(sessionId, done, failure);
  // The answer held the wallet that the win paid into, as a grant's did, and not yet what the live events'
  // write pays; the stats come from a read, which that write leaves alone.
  if (!failure) co_await ReadStatsAfterWin();
}

Task<> ResultQueue::ReadStatsAfterWin() {
  const auto unread = co_await ErrorOf(_context.Stats.RefreshAsync());
  if (unread) _context.Logger.Warn("Could not read the stats after a win: {0}", Describe(unread));
}

Task<> ResultQueue::SendEvents(std::string sessionId, std::string requestId, EventUpdatePlan plan,
                               bool atLevelEnd) {
  EventsSystem* events = &_context.Events;
  const auto update =
      RetryScope(WriteId(requestId, PendingLevelResult::kEvents)).Attempt<EventsSystem::UpdateOutcome>([&] {
        return events->ApplyUpdate(std::move(plan));
      });
  const auto failure = co_await ErrorOf(update);
  if (failure) _context.Logger.Error("Failed to update the live events, error: {0}", Describe(failure));
  EventsSystem::UpdateOutcome outcome = failure ? EventsSystem::UpdateOutcome() : update.Result();
  Settle(sessionId, {PendingLevelResult::kEvents}, failure ? failure : outcome.Failure);
  if (atLevelEnd) _events.OnWinWritten(std::move(outcome.Written));
}

void ResultQueue::Settle(const std::string& sessionId, const std::vector<std::string>& writes,
                         const std::exception_ptr& unsent) {
  // A refusal is done with too: sent again, it would be refused again.
  if (!MayGoThroughLater(unsent)) _reservedFile.ConfirmResult(sessionId, writes);
  TryAgainLater(unsent);
}

Task<> ResultQueue::AfterSend(PendingLevelResult sent, bool atLevelEnd) {
  const auto left = _reservedFile.FindResult(sent.SessionId);
  if (!left) co_await Release(sent.RequestId);
  // What the live events paid reached the backend, not the wallet shown. The level's own end reads that
  // itself.
  const bool eventsWritten = !sent.Confirmed.contains(PendingLevelResult::kEvents) &&
                             (!left || left->Confirmed.contains(PendingLevelResult::kEvents));
  if (!atLevelEnd && eventsWritten) co_await RefreshHoldings();
}

Task<> ResultQueue::Release(std::string requestId) {
  // While the disk refuses the preferences, the result is forgotten in memory only, and a later launch may
  // still send it: its ids are released once the disk has taken that, and holds it for a power cut too.
  if (CannotSave() || !co_await Preferences().SaveAndWait()) {
    _releasesOnceSaved.push_back(std::move(requestId));
    TryAgainLater();
    co_return;
  }
  // Lost, it leaves a few ids on the backend and changes nothing else.
  const auto error = co_await ErrorOf(GetSystem<GameServerService>().Client().ReleaseAsync(requestId));
  if (error) _context.Logger.Warn("Could not release the ids of a sent result: {0}", Describe(error));
}

ResultQueue::Unwritten ResultQueue::UnwrittenBy(const std::exception_ptr& failure) {
  if (Is<StorageError>(failure)) return Unwritten::StorageRefused;
  return Is<UnavailableError>(failure) ? Unwritten::NotCarriedOut : Unwritten::Nothing;
}

void ResultQueue::TryAgainLater(const std::exception_ptr& failure) {
  _unwrittenSincePause = std::max(_unwrittenSincePause, UnwrittenBy(failure));
  SendAgainWhileUnwritten();
  SaveAgainWhileRefused();
}

void ResultQueue::SendAgainWhileUnwritten() {
  if ((_unwrittenSincePause != Unwritten::Nothing || CannotSave()) && _sendingAgain.IsDone())
    _sendingAgain = _context.Attempt("save the results of won levels", SendAgainAfterPauses());
}

void ResultQueue::SaveAgainWhileRefused() {
  if (Preferences().HasRefusedChanges() && _savingAgain.IsDone())
    _savingAgain = _context.Attempt("save the preferences", SaveOnceTheDiskTakesIt());
}

Task<> ResultQueue::SaveOnceTheDiskTakesIt() {
  // Long before the next send, as the pauses of `SavePreferencesAgain` are short.
  if (!Preferences().HasRefusedChanges()) co_return;
  co_await RunTries(RetryPolicies::SavePreferencesAgain,
                    [](int, bool) -> Task<bool> { return Preferences().SaveAndWait(); });
}

Task<> ResultQueue::SendAgainAfterPauses() {
  // `TryAgainLater` starts this only while a write waits, so even the first send follows a pause.
  co_await RunTries(RetryPolicies::SendResultsAgain, [this](int, bool) { return SendAgain(); });
  _storageWarned = false;
  co_await ReleaseOnceSaved();
}

Task<> ResultQueue::ReleaseOnceSaved() {
  for (std::string& requestId : std::exchange(_releasesOnceSaved, {})) co_await Release(std::move(requestId));
}

Task<bool> ResultQueue::SendAgain() {
  _unwrittenSincePause = Unwritten::Nothing;
  // The results are kept in the preferences: first what the disk refused of them.
  Preferences().Save();
  co_await SendKept(/*counted=*/false);
  co_return _unwrittenSincePause == Unwritten::Nothing && !CannotSave();
}

bool ResultQueue::CannotSave() const {
  return _unwrittenSincePause == Unwritten::StorageRefused || Preferences().HasRefusedChanges();
}

}  // namespace Tamsel
