// The service that owns the level catalogue and the player's place in it, which the backend's stats store,
// and which the wins kept on the device take further until the backend has them.
#pragma once

#include "board/level/LevelData.h"
#include "core/InitializableSystem.h"
#include "events/model/league/ICurrentRoundSource.h"
#include "platform/backend/records/LevelWin.h"
#include "platform/backend/records/StatRecord.h"
#include "platform/base/Event.h"
#include "play/catalogue/LevelCatalogue.h"

namespace Ostrel {
class StatsService;
}

namespace Tamsel {

/// The catalogue's entry for a level or a replay round, which each board mode parses for itself.
struct LevelEntry {
  /// A replay loses a move for each pass through the replay order, but never has fewer than 20.
  int MoveLimit(int ownLimit) const;

  template <class Level>
  Level Adjust(Level level) const {
    level.SpawnerData.MovesLeft = level.SpawnerData.MoveLimit = MoveLimit(level.SpawnerData.MoveLimit);
    if (level.Version.empty()) level.Version = "_";
    return level;
  }

  /// In the catalogue.
  int Number = 0;
  std::string Text;
  /// The copy that came with the game, while the list in use is one from live operations.
  std::optional<std::string> ShippedText;
  /// For a replay, how often the whole order has been played through.
  std::optional<int> ReplayPasses;
};

class LevelsSystem : public InitializableSystem, public ICurrentRoundSource {
 public:
  struct FetchResult {
    bool NewLevelsFetched = false;
    bool UpdateNeeded = false;
  };

  /// Throws a `DataError` for a level that the mode cannot play.
  using CheckLevel = std::function<void(std::string_view)>;

  /// A mode with levels of its own says how to read them, and how to tell one that it cannot play.
  LevelsSystem(
      IAppLogger& logger, StatsService& stats, LiveOpsService& liveOps, int buildNumber,
      std::function<LevelSet()> readShipped = LevelSet::ReadShipped,
      CheckLevel checkLevel = [](std::string_view text) { LevelData::Parse(text); });

  const LevelSet& Levels() const { return _catalogue.Levels(); }
  int LevelCount() const { return static_cast<int>(Levels().LevelList.size()); }
  std::string LevelsVariantName() const { return "base"; }
  std::string LevelsChunksVersion() const { return std::to_string(Levels().Version); }

  /// Past the last level these give the current round's replay, with its move limit. A level from live
  /// operations that `parse` refuses gives way to the copy that came with the game, where there is one. Both
  /// set `CurrentLevelId`, and throw when there is no such level.
  template <class Level, class Parse>
  Level ReadLevel(int level, const Parse& parse) {
    const LevelEntry entry = EntryFor(level);
    _currentLevelId = entry.Number;
    std::optional<Level> read;
    ReadEither(entry, [&](std::string_view text) { read.emplace(parse(text)); });
    return entry.Adjust(std::move(*read));
  }
  LevelData GetLevelData(int level) { return ReadLevel<LevelData>(level, LevelData::Parse); }
  LevelData GetCurrentLevelData() { return GetLevelData(_maxLevelReached); }
  /// In either board mode; Normal for a level that cannot be read, which Play explains. Unlike the above it
  /// leaves `CurrentLevelId` alone.
  LevelDifficulty DifficultyOf(int level) const;
  /// The "version" of the level to play next, in either board mode; "_" when there is none.
  std::string CurrentLevelVersion() const;

  /// Never fails.
  Task<FetchResult> TryFetchNewLevelsAsync();
  /// The files of the game's own levels that could not be read whole at the start.
  const std::vector<DamagedLevelFile>& DamagedFiles() const { return _damagedFiles; }
  /// The damaged file that cost the level, or replay round, at that place; null when none did.
  const DamagedLevelFile* DamagedFileOf(int level) const;

  /// The next level to play; one past the last once all are won.
  int MaxLevelReached() const { return _maxLevelReached; }
  /// The catalogue's level that was last read.
  int CurrentLevelId() const { return _currentLevelId; }
  int CurrentRound() const override { return _currentRound; }
  int WinStreak() const { return _winStreak; }
  bool CompletedAllLevels() const { return _maxLevelReached > LevelCount(); }

  /// Advances the player for a win, and gives the changes to send.
  std::vector<StatChange> GetOnLevelWonLevelStats();
  /// Counts the place again once the device keeps `win`, as the backend will book it: from where the level
  /// was played, whatever a reading of the stats moved meanwhile. No later reading lowers the place below
  /// where a level of the catalogue won in this run took the player.
  void CountKeptWin(const LevelWin& win);

 private:
  Task<> Initialize() override;
  Task<> EndStreakOfAbandonedLevel();
  /// The backend's place, taken further by the wins that the device keeps and the backend has not booked.
  void OnNext();
  /// The same for the place alone.
  void FollowPlace();
  /// Where those wins take the player from `booked`; none when they take him no further.
  std::optional<LevelPlace> KeptPlace(const LevelPlace& booked) const;
  int CatalogueNumberOf(int level) const;
  LevelEntry EntryFor(int level) const;
  /// Hands `read` the entry's text, and its shipped copy when `read` throws a `DataError` for that.
  void ReadEither(const LevelEntry& entry, const std::function<void(std::string_view)>& read) const;
  /// The members of both modes' levels, of the copy that would be played.
  BaseLevelData ReadCommon(int level) const;
  /// Counted from 0.
  int ReplayIndex() const { return std::max(_currentRound, 1) - 1; }

  IAppLogger& _logger;
  StatsService& _statsSystem;
  std::function<LevelSet()> _readShipped;
  CheckLevel _checkLevel;
  LevelCatalogue _catalogue;
  std::vector<DamagedLevelFile> _damagedFiles;
  int _currentLevelId = 1;
  int _maxLevelReached = 1;
  int _currentRound = 0;
  int _winStreak = 0;
  /// Where the wins of catalogue levels in this run took the player. Replays are left out, since joining the
  /// league sets the round back.
  LevelPlace _placeWon;
  Subscription _statChanges;
};

}  // namespace Tamsel
