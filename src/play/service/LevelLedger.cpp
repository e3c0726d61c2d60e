#include "play/service/LevelLedger.h"

#include <cmath>

#include "core/Constants.h"
#include "core/ServerRetry.h"
#include "core/analytics/CustomAnalyticsSystem.h"
#include "core/store/InAppReviewSystem.h"
#include "core/time/FpsTracker.h"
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
#include "play/catalogue/LevelsSystem.h"

namespace Tamsel {

namespace {

constexpr int kReviewLevel = 21;
constexpr char kLeaderboardId[] = "user";
/// A write whose answer is lost every time must not be sent for ever.
constexpr int kMostSends = 20;

int AverageFps() { return static_cast<int>(std::nearbyint(GetSystem<FpsTracker>().CurrentAvgFPS())); }

template <class T>
Task<> Into(T* outcome, Task<T> task) {
  *outcome = co_await task;
}

/// Runs `send` with its retries under the lasting id, which gives its writes the same ids in every launch.
/// Gives the failure that ended them, or null.
Task<std::exception_ptr> SendUnder(std::string lastingId, IAppLogger* logger, std::string type,
                                   std::function<Task<>()> send) {
  std::exception_ptr failure;
  co_await RetryScope(std::move(lastingId)).Attempt([&] {
    return Into(&failure, RetryOnNetworkError(logger, std::move(type), std::move(send)));
  });
  co_return failure;
}

}  // namespace

void LevelLedger::ChargeAbandonedLevel() const {
  if (Preferences().GetInt(Constants::STARTED_LEVEL) != 1) return;
  // A kill may have come between keeping the win and taking the life off the stake.
  if (!_pending.Find(Preferences().GetString(Constants::STARTED_LEVEL_SESSION)))
    _context.SpendLife().Detach();
  Preferences().SetInt(Constants::STARTED_LEVEL, 0);
}

void LevelLedger::FollowConnectivity() {
  const SystemsContainer* systems = SystemsContainer::Current();
  ConnectivityMonitor* monitor = systems ? systems->Connectivity() : nullptr;
  if (!monitor) return;
  _connectivity = monitor->OnConnectivityChanged.Subscribe([this](bool online) {
    if (online) SendPendingResults().Detach();
  });
}

void LevelLedger::ReportStart() const {
  GetSystem<FpsTracker>().ToggleAvgCalculations(true);
  if (!_context.IsClassic()) _context.Analytics.LevelStart(Report());
}

void LevelLedger::RecordWin(const CollectedItems& collectedBoardItems) {
  const CurrentLevelInfo& info = _context.Info;
  if (const auto kept = _pending.Find(info.UniqueLevelId)) {
    if (kept->Collected == collectedBoardItems || kept->Sends > 0) return;
    PendingLevelResult more = *kept;
    more.Collected = collectedBoardItems;
    more.Events = _events.PlanWin(collectedBoardItems);
    _pending.Keep(std::move(more));
    return TryAgainLater();
  }

  PendingLevelResult result{.SessionId = info.UniqueLevelId,
                            .Level = info.CurrentLevelId,
                            .Round = info.CurrentRound,
                            .Progression = _context.Levels.GetOnLevelWonLevelStats(),
                            .Collected = collectedBoardItems,
                            .Score = _context.Levels.MaxLevelReached(),
                            .Coins = CoinsOfWin(),
                            .Events = _events.PlanWin(collectedBoardItems),
                            .RequestId = GetSystem<GameServerService>().Client().NewLastingRequestId()};
  // The result first: whenever a kill comes, either the life is at stake or the win is kept.
  _pending.Keep(std::move(result));
  Preferences().SetInt(Constants::STARTED_LEVEL, 0);
  Preferences().SetInt(Constants::LEVEL_ATTEMPTS, 0);
  TryAgainLater();
}

bool LevelLedger::HasRecordedWin() const {
  return _context.Phase != LevelPhase::AtHome && _pending.Find(_context.Info.UniqueLevelId).has_value();
}

void LevelLedger::BookWin(const CollectedItems& collectedBoardItems) {
  RecordWin(collectedBoardItems);
  ReportCoins();
  CloseAttempt({SendResult(_context.Info.UniqueLevelId, /*atLevelEnd=*/true, /*counted=*/true)});

  if (!_context.IsClassic()) {
    const auto jelly = collectedBoardItems.find("Jelly");
    const auto blocks = static_cast<int>(jelly == collectedBoardItems.end() ? 0 : jelly->second);
    _context.Analytics.LevelComplete(Report(), _context.CoinReward(), blocks, AverageFps());
  }
  if (_context.Levels.MaxLevelReached() == kReviewLevel)
    GetSystem<InAppReviewSystem>().TriggerNativeInAppReview().Detach();
}

void LevelLedger::BookLoss(const std::string& failReason) {
  const bool countsStreak = _context.Levels.MaxLevelReached() >= Constants::MIN_LEVEL_WIN_STREAK_START;
  CloseAttempt({countsStreak ? _context.UpdateStats({{Constants::WIN_STREAK, 0}}) : Task<>(),
                _events.UpdateAchievementsOnLevelLost(), _context.SpendLife()});
  if (!_context.IsClassic()) _context.Analytics.LevelFail(Report(), failReason, AverageFps());
}

void LevelLedger::CloseAttempt(std::vector<Task<>> writes) {
  _levelEndServerSyncTasks = _context.Attempt("book the level's result", WhenAll(std::move(writes)));
  Preferences().SetInt(Constants::STARTED_LEVEL, 0);
  GetSystem<FpsTracker>().ToggleAvgCalculations(false);
}

Task<> LevelLedger::SendPendingResults() { return SendKept(/*counted=*/true); }

bool LevelLedger::TakeStorageWarning() { return CannotSave() && !std::exchange(_storageWarned, true); }

Task<> LevelLedger::SendKept(bool counted) {
  if (_sendingPending.IsDone())
    _sendingPending = _context.Attempt("send the results of won levels", SendEach(counted));
  return _sendingPending;
}

Task<> LevelLedger::SendEach(bool counted) {
  std::vector<std::string> sessions;
  for (const PendingLevelResult& result : _pending.All()) {
    // The level's own end sends that of the attempt under way.
    if (_context.Phase != LevelPhase::Playing || result.SessionId != _context.Info.UniqueLevelId)
      sessions.push_back(result.SessionId);
  }
  for (std::string& session : sessions)
    co_await SendResult(std::move(session), /*atLevelEnd=*/false, counted);
}

Task<> LevelLedger::SendResult(std::string sessionId, bool atLevelEnd, bool counted) {
  // Two sends of one result at once would each take the other's writes as confirmed: the first to end
  // releases the ids while the other may still send a write again, which the backend then applies again.
  std::erase_if(_sendsUnderWay, [](const auto& send) { return send.second.IsDone(); });
  Task<>& underWay = _sendsUnderWay[sessionId];
  underWay = SendResultAfter(underWay, std::move(sessionId), atLevelEnd, counted);
  return underWay;
}

Task<> LevelLedger::SendResultAfter(Task<> earlier, std::string sessionId, bool atLevelEnd, bool counted) {
  co_await ErrorOf(std::move(earlier));
  co_await SendResultNow(std::move(sessionId), atLevelEnd, counted);
}

Task<> LevelLedger::SendResultNow(std::string sessionId, bool atLevelEnd, bool counted) {
  auto kept = _pending.Find(sessionId);
  if (!kept) co_return;
  // One that an older version kept, waiting for the coins of a level that paid none.
  if (kept->IsComplete()) {
    _pending.Forget(sessionId);
    co_return;
  }
  if (kept->Sends >= kMostSends) {
    _context.Logger.Error("Gave up sending the result of level {0} after {1} tries", kept->Level,
                          kept->Sends);
    _pending.Forget(sessionId);
    co_await Release(kept->RequestId);
    co_return;
  }
  // The sends after a pause do not count: a full disk may last long, and giving up would lose the win.
  if (counted) {
    ++kept->Sends;
    _pending.Keep(*kept);
  }
  const PendingLevelResult& result = *kept;
  std::vector<Task<>> writes;
  const auto send = [&](const char* write, const char* type, std::function<Task<>()> call) {
    if (!result.IsDone(write))
      writes.push_back(SendWrite(sessionId, result.RequestId, write, type, std::move(call)));
  };
  // In this order, as the backend should see them.
  send(PendingResults::kScore, "update leaderboard record", [score = result.Score] {
    return GetSystem<LeaderboardService>().WriteRecordAsync(kLeaderboardId, score);
  });
  send(PendingResults::kStats, "update stats",
       [this, changes = result.StatChanges()] { return _context.Stats.UpdateStatsAsync(changes); });
  send(PendingResults::kCoins, "grant rewards", [this, coins = result.Coins] {
    return _context.Economy.GrantAsync({{Constants::CURRENCIES_COINS, coins}});
  });
  if (!result.IsDone(PendingResults::kEvents)) {
    writes.push_back(SendEvents(sessionId, result.RequestId, result.Events, atLevelEnd));
  } else if (atLevelEnd) {
    _events.OnWinWritten(std::nullopt);
  }
  co_await WhenAll(std::move(writes));
  co_await AfterSend(std::move(*kept), atLevelEnd);
}

Task<> LevelLedger::AfterSend(PendingLevelResult sent, bool atLevelEnd) {
  const auto left = _pending.Find(sent.SessionId);
  if (!left) co_await Release(sent.RequestId);
  // What the live events paid reached the backend, not the wallet shown. The level's own end reads that
  // itself.
  const bool eventsWritten = !sent.Confirmed.contains(PendingResults::kEvents) &&
                             (!left || left->Confirmed.contains(PendingResults::kEvents));
  if (!atLevelEnd && eventsWritten) co_await RefreshHoldings();
}

Task<> LevelLedger::Release(std::string lastingId) {
  // While the disk refuses the preferences, the result is forgotten in memory only, and a later launch may
  // still send it: its ids are released once the disk has taken that.
  if (CannotSave()) {
    _releasesOnceSaved.push_back(std::move(lastingId));
    TryAgainLater();
    co_return;
  }
  // Lost, it leaves a few ids on the backend and changes nothing else.
  const auto error = co_await ErrorOf(GetSystem<GameServerService>().Client().ReleaseAsync(lastingId));
  if (error) _context.Logger.Warn("Could not release the ids of a sent result: {0}", Describe(error));
}

Task<> LevelLedger::SendWrite(std::string sessionId, std::string lastingId, std::string write,
                              std::string type, std::function<Task<>()> send) {
  const auto failure =
      co_await SendUnder(lastingId + "/" + write, &_context.Logger, std::move(type), std::move(send));
  // A refusal is done with too: sent again, it would be refused again.
  if (!MayGoThroughLater(failure)) _pending.Confirm(sessionId, write);
  TryAgainLater(failure);
}

Task<> LevelLedger::SendEvents(std::string sessionId, std::string lastingId, EventUpdatePlan plan,
                               bool atLevelEnd) {
  EventsSystem::UpdateOutcome outcome;
  EventsSystem* events = &_context.Events;
  const auto failure = co_await ErrorOf(RetryScope(lastingId + "/" + PendingResults::kEvents).Attempt([&] {
    return Into(&outcome, events->ApplyUpdate(std::move(plan)));
  }));
  if (failure) _context.Logger.Error("Failed to update the live events, error: {0}", Describe(failure));
  const std::exception_ptr unsent = failure ? failure : outcome.Failure;
  if (!MayGoThroughLater(unsent)) _pending.Confirm(sessionId, PendingResults::kEvents);
  TryAgainLater(unsent);
  if (atLevelEnd) _events.OnWinWritten(std::move(outcome.Written));
}

void LevelLedger::TryAgainLater(const std::exception_ptr& failure) {
  _notCarriedOut |= Is<UnavailableError>(failure);
  _storageRefused |= Is<StorageError>(failure);
  if ((_notCarriedOut || CannotSave()) && _sendingAgain.IsDone())
    _sendingAgain = _context.Attempt("save the results of won levels", SendAgainAfterPauses());
}

Task<> LevelLedger::SendAgainAfterPauses() {
  while (_notCarriedOut || CannotSave()) {
    co_await IdleDelay(_pauseBeforeSendingAgain.Next());
    _notCarriedOut = _storageRefused = false;
    // The results are kept in the preferences: first what the disk refused of them.
    Preferences().Save();
    co_await SendKept(/*counted=*/false);
  }
  _pauseBeforeSendingAgain.Reset();
  _storageWarned = false;
  for (std::string& lastingId : std::exchange(_releasesOnceSaved, {})) co_await Release(std::move(lastingId));
}

bool LevelLedger::CannotSave() const { return _storageRefused || Preferences().HasRefusedChanges(); }

int64_t LevelLedger::CoinsOfWin() const {
  const auto& rewards = _context.Level->LevelRewards;
  return rewards.contains(Constants::CURRENCIES_COINS) ? std::max(_context.CoinReward(), 0) : 0;
}

void LevelLedger::ReportCoins() const {
  const CurrentLevelInfo& info = _context.Info;
  const auto coins = _context.Level->LevelRewards.find(Constants::CURRENCIES_COINS);
  if (coins == _context.Level->LevelRewards.end()) {
    _context.Logger.Error("There is no coin rewards for this level!");
    return;
  }
  const int reward = _context.CoinReward();
  if (reward < 0) {
    _context.Logger.Warn("A coin reward is expected, but it is not present in the level{0} rewards.",
                         info.CurrentLevelId);
    return;
  }

  _context.Analytics.CoinReceived(info.CurrentLevelId, info.CurrentRound, "level_complete", reward,
                                  _context.LevelVersion());
  const auto [baseAmount, multiplier] = coins->second;
  const int movesLeft = _context.Mode.MovesLeft();
  _context.Logger.Info("Granting coins for level completion: BaseAmount: {0}, Multiplier: {1} * {2} = {3}",
                       baseAmount, multiplier, movesLeft, multiplier * movesLeft);
}

LevelAttemptReport LevelLedger::Report() const {
  const CurrentLevelInfo& info = _context.Info;
  LevelAttemptReport report{.Level = info.CurrentLevelId,
                            .Round = info.CurrentRound,
                            .AttemptNum = info.CurrentLevelAttempt,
                            .Difficulty = "normal",
                            .IsTutorial = info.IsTutorial(),
                            .Variant = info.CurrentLevelVariant,
                            .Moves = _context.Mode.MovesLeft(),
                            .LevelSessionId = info.UniqueLevelId,
                            .LivesAvailable = _context.Lives(),
                            .LevelVersion = _context.LevelVersion(),
                            .LevelsMetaVersion = info.CurrentLevelChunksVersion};
  for (const auto& counts : {_boosters.Counts(), _boosters.Owned(Constants::PRE_GAME_BOOSTER_ITEM_CATEGORY)})
    report.Inventory.insert(report.Inventory.end(), counts.begin(), counts.end());
  report.Inventory.emplace_back(Constants::CURRENCIES_COINS, _context.Coins());
  return report;
}

}  // namespace Tamsel
