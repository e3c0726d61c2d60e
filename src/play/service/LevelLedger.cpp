/*
 * Carries an attempt from the life staked at its start to the booking of its result. The stake is
 * marked in the reserved file and in the preferences; a win or a loss takes both marks off, and a
 * mark left over costs a life when ChargeAbandonedLevel runs later. A win is first kept on the
 * device by RecordWin, then sent and reported by BookWin, while a loss goes straight to its
 * writes. Both find the attempt by the UniqueLevelId in the shared context, which must still name
 * it when they run.
 */
#include "play/service/LevelLedger.h"

#include <cmath>

#include "core/Constants.h"
#include "core/analytics/CustomAnalyticsSystem.h"
#include "core/store/InAppReviewSystem.h"
#include "core/time/FpsTracker.h"
#include "platform/backend/services/GameServerService.h"
#include "platform/backend/system/SystemsContainer.h"
#include "platform/storage/PreferencesStore.h"
#include "play/catalogue/LevelsSystem.h"

namespace Tamsel {

namespace {

constexpr int kReviewLevel = 21;

// Rounds to the nearest whole number; under the default rounding mode halves go to the even one,
// so 58.5 gives 58 and 59.5 gives 60.
int AverageFps() { return static_cast<int>(std::nearbyint(GetSystem<FpsTracker>().CurrentAvgFPS())); }

}  // namespace

// Has to run before the next StakeLife, which overwrites the session staked in the reserved file
// and so would lose the abandoned one.
void LevelLedger::ChargeAbandonedLevel() const {
  if (const auto abandoned = AbandonedAttempt(_context.Logger)) {
    _context.SpendLife().Detach();
    // Also lists the session as ended in the reserved file, so that a mark left in the preferences
    // does not charge it again.
    EndStake(*abandoned);
  }
  // One that the level's reserved file knows to be over may still be marked in the preferences.
  if (Preferences().GetInt(Constants::STARTED_LEVEL) != 0) Preferences().SetInt(Constants::STARTED_LEVEL, 0);
}

void LevelLedger::StakeLife() const {
  const std::string& session = _context.Info.UniqueLevelId;
  // The reserved file first: the preferences' mark alone would charge a level whose win the file keeps.
  _reservedFile.StakeLife(session);
  // The session goes in before the flag, so that a flag of 1 is not read together with the session
  // of an earlier attempt.
  Preferences().SetString(Constants::STARTED_LEVEL_SESSION, session);
  Preferences().SetInt(Constants::STARTED_LEVEL, 1);
}

// Takes the session as an argument because an abandoned attempt is not the one in the context. The
// preferences' flag is cleared whichever session is given, while the file clears its stake only
// when the session matches.
void LevelLedger::EndStake(const std::string& session) const {
  Preferences().SetInt(Constants::STARTED_LEVEL, 0);
  _reservedFile.EndStake(session);
}

void LevelLedger::ReportStart() const {
  GetSystem<FpsTracker>().ToggleAvgCalculations(true);
  if (!_context.IsClassic()) _context.Analytics.LevelStart(Report());
}

// The lookup by session makes repeated calls harmless: a second pass through RecordFirstWin would
// make a new request id and count the win twice.
void LevelLedger::RecordWin(const CollectedItems& collectedBoardItems) {
  if (const auto kept = _results.Find(_context.Info.UniqueLevelId)) {
    RecordCollectedAgain(*kept, collectedBoardItems);
  } else {
    RecordFirstWin(collectedBoardItems);
  }
}

void LevelLedger::RecordCollectedAgain(PendingLevelResult kept, const CollectedItems& collectedBoardItems) {
  // Once sent, the result stays as it went out. Kept with 10 Jelly and called with 12, an unsent
  // win is changed to 12, and a sent one stays at 10.
  if (kept.Collected == collectedBoardItems || kept.Sent) return;
  kept.Collected = collectedBoardItems;
  // The plan is worked out from the collected items, so it changes with them; the score, coins and
  // request id stay those of the first record.
  kept.Events = _events.PlanWin(collectedBoardItems);
  _results.Keep(std::move(kept));
  KeepOnDisk();
}

void LevelLedger::RecordFirstWin(const CollectedItems& collectedBoardItems) {
  const CurrentLevelInfo& info = _context.Info;
  // Progression, score and events are taken here, before CountKeptWin below counts this win.
  PendingLevelResult result{.SessionId = info.UniqueLevelId,
                            .LevelPlayed = info.CurrentLevelId,
                            .Round = info.CurrentRound,
                            .Progression = _context.Levels.GetOnLevelWonLevelStats(),
                            .Collected = collectedBoardItems,
                            .Score = _context.Levels.MaxLevelReached(),
                            .Coins = CoinsOfWin(),
                            .Events = _events.PlanWin(collectedBoardItems),
                            .RequestId = GetSystem<GameServerService>().Client().NewLastingRequestId(),
                            .AsOneWin = true};
  // Read before the result is moved into the queue, after which it no longer holds its values.
  const LevelWin win = result.Win();
  // The result first: whenever a kill comes, either the life is at stake or the win is kept.
  _results.Keep(std::move(result));
  _context.Levels.CountKeptWin(win);
  EndStake(info.UniqueLevelId);
  Preferences().SetInt(Constants::LEVEL_ATTEMPTS, 0);
  KeepOnDisk();
}

void LevelLedger::KeepOnDisk() {
  // The win is shown once a power cut can no longer take what the device kept of it. Waited for from the
  // winning move on, the disk has mostly done by the level's end; a journal that the disk refuses skips it.
  _keptOnDisk = Preferences().SaveAndWait();
}

bool LevelLedger::HasRecordedWin() const {
  return _context.Phase != LevelPhase::AtHome && _results.Find(_context.Info.UniqueLevelId).has_value();
}

// RecordWin comes first because the sending looks the result up by its session; it changes nothing
// if the winning move already recorded the same items.
void LevelLedger::BookWin(const CollectedItems& collectedBoardItems) {
  RecordWin(collectedBoardItems);
  ReportCoins();
  CloseAttempt({_results.SendAtLevelEnd(_context.Info.UniqueLevelId)});
  ReportWin(collectedBoardItems);
  // Compares the level reached, not the level played, and reads it after RecordWin has counted the
  // win.
  if (_context.Levels.MaxLevelReached() == kReviewLevel)
    GetSystem<InAppReviewSystem>().TriggerNativeInAppReview().Detach();
}

void LevelLedger::ReportWin(const CollectedItems& collectedBoardItems) const {
  if (_context.IsClassic()) return;
  const auto jelly = collectedBoardItems.find("Jelly");
  const auto blocks = static_cast<int>(jelly == collectedBoardItems.end() ? 0 : jelly->second);
  _context.Analytics.LevelComplete(Report(), _context.CoinReward(), blocks, AverageFps());
}

void LevelLedger::BookLoss(const std::string& failReason) {
  // Below the level where streaks start, an empty task takes the place of the write that resets
  // the streak to 0.
  const bool countsStreak = _context.Levels.MaxLevelReached() >= Constants::MIN_LEVEL_WIN_STREAK_START;
  CloseAttempt({countsStreak ? _context.UpdateStats({{Constants::WIN_STREAK, 0}}) : Task<>(),
                _events.UpdateAchievementsOnLevelLost(), _context.SpendLife()});
  if (!_context.IsClassic()) _context.Analytics.LevelFail(Report(), failReason, AverageFps());
}

// The stake comes off without waiting for the writes. For a loss, SpendLife is already among them,
// so a mark left standing would cost a second life at a later launch. For a win it is already off,
// and the reserved file, finding nothing to change, is not written again.
void LevelLedger::CloseAttempt(std::vector<Task<>> writes) {
  _levelEndServerSyncTasks = _context.Attempt("book the level's result", WhenAll(std::move(writes)));
  EndStake(_context.Info.UniqueLevelId);
  GetSystem<FpsTracker>().ToggleAvgCalculations(false);
}

// A reward below zero counts as none: -1 gives 0, and 40 gives 40. ReportCoins logs that case and
// the missing entry.
int64_t LevelLedger::CoinsOfWin() const {
  const auto& rewards = _context.Level->LevelRewards;
  return rewards.contains(Constants::CURRENCIES_COINS) ? std::max(_context.CoinReward(), 0) : 0;
}

// Only reports and logs; the coins themselves are in the kept result, from CoinsOfWin. A reward of
// 0 is still reported.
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
  // These values serve the log line alone. With a base of 50, a multiplier of 10 and 3 moves left
  // it shows 50 and 10 * 3 = 30, the base not added.
  const auto [baseAmount, multiplier] = coins->second;
  const int movesLeft = _context.Mode.MovesLeft();
  _context.Logger.Info("Granting coins for level completion: BaseAmount: {0}, Multiplier: {1} * {2} = {3}",
                       baseAmount, multiplier, movesLeft, multiplier * movesLeft);
}

// Moves, lives and coins are read at the moment of the call, which for a loss comes after
// SpendLife was started.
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
