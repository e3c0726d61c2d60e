/*
 * Runs LevelsSystem against a test backend and checks which levels it gives, in which order, and
 * how wins move the player's place. The backend's flags hold the replay order, the chunks of
 * levels and the announcement that names them. Start() builds a new LevelsSystem while the
 * backend, the log and the preferences stay, so a second Start() within a test meets what the
 * first one cached. The later fixture writes chunk files to a folder, damages them and reads them
 * as shipped levels.
 */
#include "play/catalogue/LevelsSystem.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "core/Constants.h"
#include "platform/base/Json.h"
#include "platform/storage/Files.h"
#include "play/service/LevelReservedFile.h"
#include "support/TestBackend.h"
#include "support/TestLevel.h"

namespace Tamsel {

namespace {

using namespace testing;

constexpr int kBuild = 10;

/// Levels `first` to `last`; level n has 19 + n moves.
std::vector<std::string> LevelTexts(int first, int last) {
  std::vector<std::string> texts;
  for (int n = first; n <= last; ++n) texts.push_back(TestLevel{.number = n, .moves = 19 + n}.Text());
  return texts;
}

struct LevelsSystemTest : Test {
  // Differs from the order {1} that the shipped levels bring, so the level replayed shows which of
  // the two is in use.
  LevelsSystemTest() { backend.admin.SetFlag(Constants::SHUFFLED_LEVELS_ORDER, "[3, 2]"); }

  /// As a new run of the game would. The shipped levels replay level 1.
  void Start(int shippedLevels = 3, int shippedVersion = 1) {
    // Replaces the system of the run before. The lambda copies its numbers, so it does not depend
    // on this call's arguments.
    levels.emplace(runtime.log, backend.stats, backend.liveOps, kBuild,
                   [=] { return LevelSet{shippedVersion, LevelTexts(1, shippedLevels), {1}}; });
    runtime.Await(levels->InitializeAsync());
  }
  void Win() {
    levels->GetCurrentLevelData();
    runtime.Await(backend.stats.UpdateStatsAsync(levels->GetOnLevelWonLevelStats()));
  }
  void PublishChunk(const std::string& name, int first, int last) {
    PublishChunk(name, LevelTexts(first, last));
  }
  void PublishChunk(const std::string& name, const std::vector<std::string>& texts) {
    // Four texts are named 9, 8, 7 and 6. The size is unsigned, so an eleventh text would wrap
    // round to a huge number.
    Json chunk = Json::object();
    // The names count down, so that only the order of the text gives the right list.
    for (const std::string& text : texts) chunk[std::to_string(9 - chunk.size())] = text;
    backend.admin.SetFlag(name, chunk.dump());
  }
  // `chunks` names flags set by PublishChunk, in the order in which their levels follow each
  // other.
  void Announce(int version, const std::vector<std::string>& chunks, int minimumBuild = kBuild) {
    backend.admin.SetFlag(
        "LevelsVersion",
        Json{{"Version", version}, {"Chunks", chunks}, {"MinimumBuildNumber", minimumBuild}}.dump());
  }

  // The backend takes the runtime, and the system takes parts of both, so the system is declared
  // last and destroyed first.
  TestRuntime runtime;
  TestBackend backend{runtime};
  std::optional<LevelsSystem> levels;
};

// Level 3 is the last one, so winning it moves the place to 4, where no level is, and the first
// round begins.
TEST_F(LevelsSystemTest, RoundsFollowTheReplayOrderAndLoseAMoveEachPassDownToTwenty) {
  backend.admin.SetLevel(3);
  Start();
  EXPECT_EQ(levels->GetCurrentLevelData().Version, "_");

  // The first pass keeps the 22 and 21 moves of levels 3 and 2, and the second takes one from
  // each. In the third, level 3 comes to 20, while level 2 would come to 19 and is held at 20.
  const std::pair<int, int> levelAndMoves[] = {{3, 22}, {2, 21}, {3, 21}, {2, 20}, {3, 20}, {2, 20}};
  for (int round = 1; const auto& [level, moves] : levelAndMoves) {
    Win();
    EXPECT_EQ(levels->MaxLevelReached(), 4);
    EXPECT_EQ(levels->CurrentRound(), round++);
    const LevelData data = levels->GetCurrentLevelData();
    EXPECT_EQ(std::tuple(levels->CurrentLevelId(), data.Level, data.SpawnerData.MovesLeft),
              std::tuple(level, level, moves));
  }
}

TEST_F(LevelsSystemTest, AnOrderThatCannotBeReplayedLeavesTheOneInUse) {
  // Place 5 is past the three shipped levels and the four fetched below, so the current level is
  // the first of the order in use.
  backend.admin.SetLevel(5);
  const auto replayed = [&] { return levels->GetCurrentLevelData().Level; };
  // Levels 4 and 0 are not among the three shipped ones, 2.5 is no whole number, and 5000000000
  // does not fit in 32 bits.
  for (const char* order : {"[]", "[2, 4]", "[0]", "[2.5]", "[2, 5000000000]", "\"2\"", "{}", "x"}) {
    backend.admin.SetFlag(Constants::SHUFFLED_LEVELS_ORDER, order);
    Start();
    EXPECT_EQ(replayed(), 1) << order;
    auto& log = runtime.log;
    // An order may be told as an error or as a warning; either way one message is expected.
    EXPECT_THAT(log.errors.empty() ? log.warnings : log.errors,
                ElementsAre(HasSubstr("reverting to local defaults")))
        << order;
    log.errors.clear();
    log.warnings.clear();
  }

  // An order may name the levels of a set that comes with it.
  PublishChunk("a", 1, 4);
  Announce(2, {"a"});
  backend.admin.SetFlag(Constants::SHUFFLED_LEVELS_ORDER, "[4, 2]");
  Start();
  EXPECT_EQ(replayed(), 4);
  backend.admin.SetFlag(Constants::SHUFFLED_LEVELS_ORDER, "[]");
  runtime.Await(levels->TryFetchNewLevelsAsync());
  EXPECT_EQ(replayed(), 4);

  // A set that lacks a level of the order in use replays its own in turn, as it refuses such an order.
  PublishChunk("b", 1, 2);
  Announce(3, {"b"});
  runtime.Await(levels->TryFetchNewLevelsAsync());
  EXPECT_EQ(levels->LevelCount(), 2);
  EXPECT_EQ(replayed(), 1);
}

TEST_F(LevelsSystemTest, AFetchedLevelThatCannotBeReadGivesWayToTheOneThatCameWithTheGame) {
  std::vector<std::string> fetched = LevelTexts(1, 4);
  // Level 2 has no moves and is refused, level 3 is readable but differs from the shipped one, and
  // level 4 is no JSON at all.
  fetched[1] = TestLevel{.number = 2, .moves = 0, .difficulty = "SuperHard"}.Text();
  fetched[2] = TestLevel{.number = 3, .moves = 40}.Text();
  fetched[3] = "{";
  PublishChunk("a", fetched);
  Announce(2, {"a"});
  backend.admin.SetFlag(Constants::SHUFFLED_LEVELS_ORDER, "[2]");
  backend.admin.SetLevel(2);
  Start();
  EXPECT_EQ(levels->GetCurrentLevelData().SpawnerData.MoveLimit, 21);
  // Level 4 is broken too but is not told of yet: a level's text is judged when that level is
  // asked for, so one bad text does not keep the set from being adopted.
  EXPECT_THAT(runtime.log.warnings, ElementsAre(HasSubstr("Level 2 from Quillet cannot be read")));
  // The ladder tells the difficulty of the copy that is played.
  EXPECT_EQ(levels->DifficultyOf(2), LevelDifficulty::Normal);
  EXPECT_EQ(levels->GetLevelData(3).SpawnerData.MoveLimit, 40);
  // None came with the game.
  EXPECT_THROW(levels->GetLevelData(4), DataError);

  // From the cached set, and in the rounds after the last level.
  backend.admin.SetLevel(5);
  // Place 5 is past the four fetched levels, so the order [2] is replayed.
  Start();
  const LevelData replayed = levels->GetCurrentLevelData();
  EXPECT_EQ(std::pair(levels->CurrentLevelId(), replayed.SpawnerData.MoveLimit), std::pair(2, 21));
}

// The two wins lead from level 3 into the rounds at place 4. Once the list has five levels, place
// 4 is a real level again, so the round goes back to 0.
TEST_F(LevelsSystemTest, ALongerListEndsTheRoundsAndTheNextWinCounts) {
  backend.admin.SetLevel(3);
  Start();
  Win();
  Win();
  PublishChunk("a", 1, 2);
  PublishChunk("b", 3, 5);
  Announce(2, {"a", "b"});

  EXPECT_TRUE(runtime.Await(levels->TryFetchNewLevelsAsync()).NewLevelsFetched);
  EXPECT_EQ(levels->CurrentRound(), 0);
  EXPECT_EQ(levels->GetCurrentLevelData().Level, 4);

  // Reading another level must not change what the win counts for: it still moves the place from 4
  // to 5.
  levels->GetLevelData(1);
  runtime.Await(backend.stats.UpdateStatsAsync(levels->GetOnLevelWonLevelStats()));
  EXPECT_EQ(backend.admin.Player().level, 5);
  EXPECT_FALSE(runtime.Await(levels->TryFetchNewLevelsAsync()).NewLevelsFetched);
}

TEST_F(LevelsSystemTest, ASetIsAdoptedAndCachedOnlyWhole) {
  PublishChunk("a", 1, 4);
  backend.admin.SetFlag("broken", "{");
  // Chunk a alone is sound and holds four levels, so a set taken in part would show as more than
  // the three shipped ones.
  const std::vector<std::string> faultySets[] = {{"a", "missing"}, {"a", "broken"}, {}};
  for (const auto& chunks : faultySets) {
    runtime.log.errors.clear();
    Announce(2, chunks);
    Start();
    EXPECT_EQ(levels->Levels().LevelList, LevelTexts(1, 3));
    EXPECT_EQ(levels->LevelsChunksVersion(), "1");
    EXPECT_FALSE(Preferences().HasKey("LevelsVersion"));
    EXPECT_THAT(runtime.log.errors, ElementsAre(StartsWith("Failed to get LevelsVersion from Quillet")));
  }
}

TEST_F(LevelsSystemTest, TheCachedSetOutlastsFailuresAndSetsForNewerBuildsButNotNewerShippedLevels) {
  Preferences().SetInt(Constants::LEVEL_ATTEMPTS, 7);
  // The chunk bears the name of a preference that is in use. If the cache wrote chunks under their
  // bare names, the 7 would be lost.
  PublishChunk(Constants::LEVEL_ATTEMPTS, 1, 5);
  Announce(2, {Constants::LEVEL_ATTEMPTS});
  Start();
  EXPECT_EQ(Preferences().GetInt("LevelsVersion"), 2);
  EXPECT_EQ(Preferences().GetInt(Constants::LEVEL_ATTEMPTS), 7);

  // With the flags out of reach, the five cached levels are used and not the three shipped ones.
  backend.network.LoseNext(Loss::Request, 5, "liveops.flags");
  Start();
  EXPECT_EQ(levels->Levels().LevelList, LevelTexts(1, 5));

  PublishChunk("later", 1, 6);
  Announce(3, {"later"}, kBuild + 1);
  Start();
  EXPECT_EQ(levels->LevelCount(), 5);
  EXPECT_TRUE(runtime.Await(levels->TryFetchNewLevelsAsync()).UpdateNeeded);

  // Shipped version 3 is above the cached version 2, so the shipped levels are taken.
  Start(/*shippedLevels=*/8, /*shippedVersion=*/3);
  EXPECT_EQ(levels->LevelCount(), 8);
}

/// The game's own levels, 1 to 6, in three chunks of two, as the build packs them.
struct DamagedChunksTest : LevelsSystemTest {
  DamagedChunksTest() {
    backend.admin.SetFlag(Constants::SHUFFLED_LEVELS_ORDER, "[4, 2]");
    for (int chunk = 0; chunk < 3; ++chunk) {
      const std::vector<std::string> texts = LevelTexts(2 * chunk + 1, 2 * chunk + 2);
      // A chunk names its levels by their place in it, so levels 3 and 4 are "1" and "2" of chunk
      // 1.
      chunks.push_back(Json{{"1", texts[0]}, {"2", texts[1]}}.dump());
    }
  }
  /// What follows `text` is cut off: inside the chunk's second level.
  static std::string CutInSecondLevel(const std::string& text) {
    // The searched text has 5 characters, so 15 more stay after it and the first level is whole.
    // Quotes inside a level's text are escaped, so the search finds the chunk's own key.
    return text.substr(0, text.find(R"(,"2":)") + 20);
  }
  // An empty chunk is not written, which stands for a missing file; a file from an earlier call
  // stays.
  void Write(const std::string& index) const {
    Files::WriteAtomically(folder.Path() + "/LevelChunksSO.json", index);
    for (size_t chunk = 0; chunk < chunks.size(); ++chunk) {
      if (!chunks[chunk].empty())
        Files::WriteAtomically(fmt::format("{0}/{1}.json", folder.Path(), chunk), chunks[chunk]);
    }
  }
  void Write() const {
    // LevelCounts tell which numbers a chunk covers even when it cannot be read: after two chunks
    // of 2, the third starts at level 5.
    Write(R"({"Version": 1, "Chunks": ["0.json", "1.json", "2.json"], "LevelCounts": [2, 2, 2],
                            "ShuffledLevels": [4, 2]})");
  }
  LevelSet Read() const { return LevelSet::ReadShippedFrom(folder.Path()); }
  std::string PathOf(int chunk) const { return fmt::format("{0}/{1}.json", folder.Path(), chunk); }

  Ostrel::TempDir folder;
  std::vector<std::string> chunks;
};

TEST_F(DamagedChunksTest, AChunkGivesItsLevelsUpToTheDamageAndTheLevelsAfterItKeepTheirNumbers) {
  const std::string whole = chunks[1];
  const struct {
    const char* name;
    std::string chunk;
    int firstLost;
  } cases[] = {{"cut short", CutInSecondLevel(whole), 4},
               {"missing", "", 3},
               {"of another form", R"({"1": {"level": 3}, "2": 4})", 3},
               {"with a level too few", Json{{"1", LevelTexts(3, 3)[0]}}.dump(), 4}};
  for (const auto& damage : cases) {
    SCOPED_TRACE(damage.name);
    chunks[1] = damage.chunk;
    // Without this, the case of the missing file would read the chunk of the case before.
    std::filesystem::remove(PathOf(1));
    Write();
    const LevelSet set = Read();
    // A lost level keeps its slot as an empty text, so the later ones do not move up.
    ASSERT_EQ(set.LevelList.size(), 6u);
    for (int level = 1; level <= 6; ++level) {
      const bool lost = level >= damage.firstLost && level <= 4;
      EXPECT_EQ(set.LevelList[level - 1].empty(), lost) << level;
      if (!lost) EXPECT_EQ(LevelData::Parse(set.LevelList[level - 1]).Level, level);
    }
    ASSERT_EQ(set.Damaged.size(), 1u);
    EXPECT_EQ(set.Damaged[0].Path, PathOf(1));
    EXPECT_EQ(std::pair(set.Damaged[0].FirstLevel, set.Damaged[0].LastLevel), std::pair(damage.firstLost, 4));
  }

  // An index that cannot be read numbers nothing, and is named.
  chunks[1] = whole;
  Write(R"({"Version": 1, "Chunks": ["0.json", "1.json", "2.json"], "LevelCou)");
  EXPECT_THAT(Read().LevelList, IsEmpty());
  EXPECT_EQ(Read().Damaged.at(0).Path, folder.Path() + "/LevelChunksSO.json");
  EXPECT_EQ(Read().Damaged.at(0).FirstLevel, 0);
}

TEST_F(DamagedChunksTest, ALostLevelIsRefusedAndTheRestPlayAndReplay) {
  chunks[1] = CutInSecondLevel(chunks[1]);
  Write();
  const auto start = [&](int level) {
    backend.admin.SetLevel(level);
    levels.emplace(runtime.log, backend.stats, backend.liveOps, kBuild,
                   [this] { return LevelSet::ReadShippedFrom(folder.Path()); });
    runtime.Await(levels->InitializeAsync());
  };
  start(4);
  EXPECT_EQ(levels->MaxLevelReached(), 4);
  EXPECT_THAT(levels->DamagedFiles(), ElementsAre(Field(&DamagedLevelFile::Path, PathOf(1))));
  EXPECT_THAT(runtime.log.errors, Contains(HasSubstr("The levels' file " + PathOf(1) + " is damaged")));
  // The damaged file is the shipped one, so no other copy can stand in for level 4.
  EXPECT_THROW(levels->GetCurrentLevelData(), DataError);
  EXPECT_EQ(levels->GetLevelData(5).Level, 5);

  // The order names the lost level, so the rounds after the last level replay every level that reads.
  start(6);
  std::vector<int> replayed;
  for (int round = 0; round <= 5; ++round) {
    replayed.push_back(levels->GetCurrentLevelData().Level);
    Win();
  }
  EXPECT_THAT(replayed, ElementsAre(6, 1, 2, 3, 5, 6));
}

TEST_F(LevelsSystemTest, TheStreakCountsFromLevelThirteenAndEndsWithAnAbandonedLevel) {
  backend.admin.SetLevel(11);
  Start(20);
  // Wins of levels 11 and 12 leave the streak at 0; those of 13 and 14 make it 1 and 2.
  for (const int streak : {0, 0, 1, 2}) {
    Win();
    EXPECT_EQ(levels->WinStreak(), streak);
  }
  Start(20);
  EXPECT_EQ(levels->WinStreak(), 2);

  // Left in the preferences, this marks a level that was begun and not ended, and the next start
  // ends the streak for it.
  Preferences().SetInt(Constants::STARTED_LEVEL, 1);
  Start(20);
  EXPECT_EQ(backend.stats.PublicStats().At(Constants::WIN_STREAK).Value, 0);
}

TEST_F(LevelsSystemTest, AKeptWinCountsFromThePlaceWhereItsLevelWasPlayed) {
  Start(30);
  levels->GetCurrentLevelData();
  // While level 1 is played, a reading brings the place that the backend holds.
  backend.admin.SetLevel(24);
  runtime.Await(backend.stats.RefreshAsync());
  ASSERT_EQ(levels->MaxLevelReached(), 24);

  const PendingLevelResult won{.SessionId = "played",
                               .LevelPlayed = 1,
                               .Progression = levels->GetOnLevelWonLevelStats(),
                               .RequestId = "played",
                               .AsOneWin = true};
  LevelReservedFile(runtime.log).KeepResult(won);
  // From level 1 the win leads to 2, which is behind 24, so the place does not move.
  levels->CountKeptWin(won.Win());
  // Counted from 24, the next win would come from a place that the backend never reaches.
  EXPECT_EQ(levels->MaxLevelReached(), 24);
}

}  // namespace

}  // namespace Tamsel
