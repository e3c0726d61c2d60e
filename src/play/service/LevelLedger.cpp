#include "play/service/LevelLedger.h"

#include <cmath>

#include "core/Constants.h"
#include "core/analytics/CustomAnalyticsSystem.h"
#include "core/store/InAppReviewSystem.h"
#include "core/time/FpsTracker.h"
#include "platform/backend/services/EconomyService.h"
#include "platform/backend/services/LeaderboardService.h"
#include "platform/backend/system/SystemsContainer.h"
#include "platform/storage/PreferencesStore.h"
#include "play/catalogue/LevelsSystem.h"

namespace Tamsel {

namespace {

constexpr int kReviewLevel = 21;
constexpr char kLeaderboardId[] = "user";

int AverageFps() { return static_cast<int>(std::nearbyint(GetSystem<FpsTracker>().CurrentAvgFPS())); }

}  // namespace

void LevelLedger::ChargeAbandonedLevel() const {
  if (Preferences().GetInt(Constants::STARTED_LEVEL) != 1) return;
  _context.SpendLife().Detach();
  Preferences().SetInt(Constants::STARTED_LEVEL, 0);
}

void LevelLedger::ReportStart() const {
  GetSystem<FpsTracker>().ToggleAvgCalculations(true);
  if (!_context.IsClassic()) _context.Analytics.LevelStart(Report());
}

void LevelLedger::BookWin(const CollectedItems& collectedBoardItems) {
  CloseAttempt({UpdateLevelWonDataAsync(collectedBoardItems), GrantLevelRewards(),
                _events.UpdateAchievements(collectedBoardItems)});
  Preferences().SetInt(Constants::LEVEL_ATTEMPTS, 0);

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

Task<> LevelLedger::UpdateLevelWonDataAsync(const CollectedItems& collectedBoardItems) const {
  std::vector<StatChange> changes = _context.Levels.GetOnLevelWonLevelStats();
  for (const auto& [kind, count] : collectedBoardItems)
    changes.push_back({kind + "_collected", count, StatOperator::Delta});

  // Waited for as well, or the return home could list the leaderboard without it.
  const Task<> score =
      Constants::UpdateServerAsync("update leaderboard record", [level = _context.Levels.MaxLevelReached()] {
        return GetSystem<LeaderboardService>().WriteRecordAsync(kLeaderboardId, level);
      });
  return WhenAll({score, _context.UpdateStats(std::move(changes))});
}

Task<> LevelLedger::GrantLevelRewards() const {
  const CurrentLevelInfo& info = _context.Info;
  const auto coins = _context.Level->LevelRewards.find(Constants::CURRENCIES_COINS);
  if (coins == _context.Level->LevelRewards.end()) {
    _context.Logger.Error("There is no coin rewards for this level!");
    return {};
  }
  const int reward = _context.CoinReward();
  if (reward < 0) {
    _context.Logger.Warn("A coin reward is expected, but it is not present in the level{0} rewards.",
                         info.CurrentLevelId);
    return {};
  }

  _context.Analytics.CoinReceived(info.CurrentLevelId, info.CurrentRound, "level_complete", reward,
                                  _context.LevelVersion());
  const auto [baseAmount, multiplier] = coins->second;
  const int movesLeft = _context.Mode.MovesLeft();
  _context.Logger.Info("Granting coins for level completion: BaseAmount: {0}, Multiplier: {1} * {2} = {3}",
                       baseAmount, multiplier, movesLeft, multiplier * movesLeft);
  if (reward == 0) return {};
  return Constants::UpdateServerAsync("grant rewards", [this, reward] {
    return _context.Economy.GrantAsync({{Constants::CURRENCIES_COINS, reward}});
  });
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
