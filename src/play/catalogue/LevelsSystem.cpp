/*
 * Works out where the player stands and reads the level for that place. FollowPlace takes the
 * furthest of the booked stats, the wins of this run in `_placeWon` and the wins kept on the
 * device, and OnNext adds the win streak. Reading goes from CatalogueNumberOf through EntryFor to
 * ReadEither, which falls back to the shipped text. Initialize loads the catalogue before the
 * stats, because CompletedAllLevels measures the place against the number of levels.
 */
#include "play/catalogue/LevelsSystem.h"

#include <algorithm>

#include "core/Constants.h"
#include "core/ServerRetry.h"
#include "platform/backend/services/StatsService.h"
#include "platform/storage/PreferencesStore.h"
#include "play/service/LevelReservedFile.h"

namespace Tamsel {
namespace {

constexpr int kMinReplayMoves = 20;

/// The members that the levels of both modes have.
struct CommonLevelData : BaseLevelData {
  explicit CommonLevelData(std::string_view json) {
    Read(json, [](const LevelField&) {});
  }
};

}  // namespace

int LevelEntry::MoveLimit(int ownLimit) const {
  // With an own limit of 25, a replay after no full pass gives 25, after three 22 and after ten
  // 20. A replayed level whose own limit is 15 rises to 20, while outside replays it keeps 15.
  return ReplayPasses ? std::max(kMinReplayMoves, ownLimit - *ReplayPasses) : ownLimit;
}

LevelsSystem::LevelsSystem(IAppLogger& logger, StatsService& stats, LiveOpsService& liveOps, int buildNumber,
                           std::function<LevelSet()> readShipped, CheckLevel checkLevel)
    : InitializableSystem("LevelsSystem"),
      _logger(logger),
      _statsSystem(stats),
      _readShipped(std::move(readShipped)),
      _checkLevel(std::move(checkLevel)),
      _catalogue(logger, liveOps, buildNumber) {}

Task<> LevelsSystem::Initialize() {
  LevelSet shipped = _readShipped();
  // Copied while `shipped` still holds them; the move below gives the set away.
  _damagedFiles = shipped.Damaged;
  for (const DamagedLevelFile& file : _damagedFiles)
    _logger.Error("The levels' file {0} is damaged: {1}", file.Path, file.Fault);
  _catalogue.LoadLocalLevelsData(std::move(shipped));
  co_await _catalogue.GetLevelsLiveOpsData();
  co_await RetryOnNetworkError(&_logger, "refresh stats", [this] { return _statsSystem.RefreshAsync(); });
  _statChanges = _statsSystem.Subscribe([this](StatsService&) { OnNext(); });
  co_await EndStreakOfAbandonedLevel();
  MarkInitialized();
}

Task<> LevelsSystem::EndStreakOfAbandonedLevel() {
  if (_winStreak <= 0 || !AbandonedAttempt(_logger)) return {};
  _winStreak = 0;
  return Constants::UpdateServerAsync("update WinStreak stats", [this] {
    return _statsSystem.UpdateStatsAsync({{Constants::WIN_STREAK, 0}});
  });
}

void LevelsSystem::OnNext() {
  FollowPlace();
  const bool keepsStreak = _maxLevelReached > Constants::MIN_LEVEL_WIN_STREAK_START;
  _winStreak =
      keepsStreak ? static_cast<int>(_statsSystem.PublicStats().ValueOr(Constants::WIN_STREAK).Value) : 0;
}

void LevelsSystem::FollowPlace() {
  const auto& stats = _statsSystem.PublicStats();
  const StatRecord level = stats.ValueOr(Constants::CURRENT_LEVEL_ID, {.Value = 1, .Max = 1});
  _currentLevelId = static_cast<int>(level.Value);
  _maxLevelReached = static_cast<int>(level.Max);
  const LevelPlace booked = LevelPlace::Of(stats);
  // A win that the backend holds back, for wins of places behind it, is confirmed and so no longer kept.
  LevelPlace place = std::max(booked, _placeWon);
  if (const auto kept = KeptPlace(place)) place = *kept;
  // Only where the device is ahead: with level 12 booked and a place of 13 won on the device, both
  // fields become 13. Otherwise the stat's own value and maximum stay, which may differ.
  if (place != booked) _currentLevelId = _maxLevelReached = static_cast<int>(place.Level);
  _currentRound = CompletedAllLevels() ? static_cast<int>(place.Round) : 0;
}

std::optional<LevelPlace> LevelsSystem::KeptPlace(const LevelPlace& booked) const {
  std::optional<LevelPlace> furthest;
  for (const PendingLevelResult& kept : LevelReservedFile(_logger).Results()) {
    if (kept.IsDone(PendingLevelResult::kStats)) continue;
    const LevelWin win = kept.Win();
    // Behind it, the backend has booked the win already, or one of the same place.
    if (OrderOf(win, booked) == WinOrder::Behind) continue;
    // Starts from `booked`, so the result never lies behind it; it stays empty when no kept win
    // counts.
    furthest = std::max(furthest.value_or(booked), LevelPlace::After(win));
  }
  return furthest;
}

std::vector<StatChange> LevelsSystem::GetOnLevelWonLevelStats() {
  // The order of these two steps starts the replays. In a list of 10, winning level 10 raises the
  // level to 11, which completes the list and takes the round from 0 to 1; the next win leaves 11
  // and makes the round 2. Each call advances the place again, so call it once per win.
  if (!CompletedAllLevels()) _currentLevelId = ++_maxLevelReached;
  if (CompletedAllLevels()) ++_currentRound;
  if (_maxLevelReached >= Constants::MIN_LEVEL_WIN_STREAK_START) ++_winStreak;
  // The level reached, because any reading of a level or of the stats moves `CurrentLevelId`.
  return {{Constants::CURRENT_LEVEL_ID, _maxLevelReached},
          {Constants::CURRENT_ROUND, _currentRound},
          {Constants::WIN_STREAK, _winStreak}};
}

void LevelsSystem::CountKeptWin(const LevelWin& win) {
  // A replay win leaves `_placeWon` alone and reaches FollowPlace only through the file of kept
  // results, so it must be written there beforehand.
  if (win.PlaceRound == 0) _placeWon = std::max(_placeWon, LevelPlace::After(win));
  // The streak counts the win already, and a reading of the stats would not.
  FollowPlace();
}

Task<LevelsSystem::FetchResult> LevelsSystem::TryFetchNewLevelsAsync() {
  const int before = Levels().Version;
  co_await _catalogue.GetLevelsLiveOpsData();
  const bool fetched = Levels().Version != before;
  // The number of levels may have changed, and the place depends on it: a player at 11 of 10
  // levels was in a replay round, but with 15 levels the round returns to 0 and 11 is an ordinary
  // level.
  if (fetched) OnNext();
  co_return FetchResult{.NewLevelsFetched = fetched, .UpdateNeeded = _catalogue.IsUpdateNeeded()};
}

int LevelsSystem::CatalogueNumberOf(int level) const {
  if (level > LevelCount()) {
    const std::vector<int>& order = _catalogue.ShuffledLevelsOrder();
    if (order.empty()) throw DataError("There is no order of levels to replay.");
    // The round picks the level, not the number passed in. With the order {3, 1, 2} and round 5,
    // the index is 4, 4 modulo 3 is 1, and level 1 is played.
    level = order[ReplayIndex() % order.size()];
  }
  if (level < 1 || level > LevelCount()) throw DataError(fmt::format("There is no level {}.", level));
  return level;
}

const DamagedLevelFile* LevelsSystem::DamagedFileOf(int level) const {
  int number = 0;
  try {
    number = CatalogueNumberOf(level);
  } catch (const DataError&) {  // NOLINT(bugprone-empty-catch): only a damaged index then accounts for it.
  }
  const auto found = std::ranges::find_if(_damagedFiles, [number](const DamagedLevelFile& file) {
    // The index, which tells how many levels there are, costs them all.
    return file.FirstLevel == 0 || (file.FirstLevel <= number && number <= file.LastLevel);
  });
  return found == _damagedFiles.end() ? nullptr : &*found;
}

LevelEntry LevelsSystem::EntryFor(int level) const {
  const int number = CatalogueNumberOf(level);
  LevelEntry entry{.Number = number, .Text = Levels().LevelList[number - 1]};
  if (const std::string* shipped = _catalogue.ShippedCopyOf(number)) entry.ShippedText = *shipped;
  // Compares `level`, because `number` always lies within the catalogue. The order cannot be empty
  // in the division, since CatalogueNumberOf would have thrown; round 5 with an order of three
  // gives 4 / 3 = 1 pass.
  if (level > LevelCount())
    entry.ReplayPasses = ReplayIndex() / static_cast<int>(_catalogue.ShuffledLevelsOrder().size());
  return entry;
}

void LevelsSystem::ReadEither(const LevelEntry& entry,
                              const std::function<void(std::string_view)>& read) const {
  if (entry.Text.empty() && !entry.ShippedText)
    throw DataError(fmt::format("There is no text of level {0}.", entry.Number));
  try {
    read(entry.Text);
  } catch (const DataError& error) {
    // Without a shipped copy the refusal goes on to the caller, as does a failure to read that
    // copy.
    if (!entry.ShippedText) throw;
    _logger.Warn("Level {0} from Quillet cannot be read, playing the one that came with the game: {1}",
                 entry.Number, error.what());
    read(*entry.ShippedText);
  }
}

BaseLevelData LevelsSystem::ReadCommon(int level) const {
  std::optional<CommonLevelData> read;
  // A fetched level that the mode refuses gives way to its shipped copy, whose difficulty and version the
  // ladder and the store must then tell.
  ReadEither(EntryFor(level), [&](std::string_view text) {
    _checkLevel(text);
    read.emplace(text);
  });
  // Never empty here: ReadEither has either filled it or thrown.
  return std::move(*read);
}

LevelDifficulty LevelsSystem::DifficultyOf(int level) const {
  try {
    return ReadCommon(level).Difficulty;
  } catch (const DataError& error) {
    _logger.Warn("Level {0} shows as Normal, since it cannot be read: {1}", level, error.what());
    return LevelDifficulty::Normal;
  }
}

std::string LevelsSystem::CurrentLevelVersion() const {
  try {
    const BaseLevelData level = ReadCommon(_maxLevelReached);
    // An empty version falls through to the same "_" that LevelEntry::Adjust gives the level.
    if (!level.Version.empty()) return level.Version;
  } catch (const DataError& error) {
    _logger.Warn("The current level has no version to report: {0}", error.what());
  }
  return "_";
}

}  // namespace Tamsel
