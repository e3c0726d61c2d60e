// A power cut or a kill at any moment of a win loses nothing that the game had kept: the next launches book
// the win, its level with its coins and every life, or, when the end came before the win was kept, find the
// level still to play and its life taken. A win that the player has seen is kept for sure, and a kill once
// the move is made keeps it from the first wait for the disk on.
#include <filesystem>

#include "playtest/JellyLevel.h"
#include "support/KillPoints.h"
#include "support/PowerCut.h"
#include "support/WinEndings.h"

namespace Tamsel {

namespace {

/// What the backend holds of the player.
struct Booked {
  int64_t level = 0;
  int64_t coins = 0;
  int lives = 0;

  bool operator==(const Booked&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Booked& booked) {
    return out << "level " << booked.level << ", coins " << booked.coins << ", lives " << booked.lives;
  }
};

constexpr int kPlayerLevel = 30;

struct PowerCutTest : WinEndings {
  /// Launches the game on what an end at `moment` left, and lets it send what it kept; with `again`, a second
  /// launch after the first, which tells a stake left behind a booked win.
  template <class End>
  Booked LaunchAfter(const End& end, size_t moment, bool again = false) {
    const TempDir left;
    end.Leave(moment, left.Path());
    Playtest::Options options = game.GetOptions();
    options.game.dataDir = left.Path();
    PlayerSummary player;
    for (int launch = 0; launch < (again ? 2 : 1); ++launch) {
      Playtest next(options);
      next.Run("launch");
      next.Run("wait 5");
      EXPECT_THAT(next.Errors(), testing::IsEmpty());
      player = next.Admin().Player();
      next.Run("quit");
    }
    return {player.level, player.coins, player.lives};
  }

  /// From a new account at the player's level, with the live events on, ready to launch.
  void Prepare(const TestLevel& level) {
    Do({"reset"});
    UseLevel(level);
    Do({"set level " + std::to_string(kPlayerLevel), "set tutorials done", "set coins 100", "set events on",
        "launch", "home", "quit"});
  }
};

TEST_F(PowerCutTest, ACutAtAnyMomentOfAWinLosesNoWinThatTheGameKept) {
  const TestLevel level;
  Prepare(level);

  // Only what the disk holds for sure is kept: each file as it was at its last sync.
  PowerCut cut(game.GetOptions().game.dataDir);
  Do({"launch", "home", "play"});
  const size_t fromTheMove = cut.Moments();
  // The journal's own syncs come late, as on a slow disk, until the win is confirmed and its ids released:
  // what must be on the disk by then waits for it on the game's own thread.
  cut.HoldSyncsOf("preferences.jsonl");
  JellyLevel::Drop(game, 1);
  Do({"settle", "tap Continue", "wait 10"});
  cut.LetSyncsGo();
  // Ended before the win was kept, the level was left in the middle and costs its life.
  const Booked before{kPlayerLevel, 100, 4};
  const PlayerSummary answered = Player();
  const Booked won{answered.level, answered.coins, answered.lives};
  ASSERT_EQ(won.level, kPlayerLevel + 1);
  ASSERT_EQ(won.lives, 5);
  Do({"quit"});

  // Once a cut keeps the win, every later one must too, however the backend and the device's journal take
  // turns at the disk; and after the quit nothing of it may wait for the disk.
  std::optional<size_t> firstKept;
  for (size_t moment = fromTheMove; moment <= cut.Moments(); ++moment) {
    SCOPED_TRACE(fmt::format("a cut at moment {} of {}, just before {}", moment - fromTheMove,
                             cut.Moments() - fromTheMove, cut.SyncAfter(moment)));
    const Booked next = LaunchAfter(cut, moment);
    if (firstKept || moment == cut.Moments()) {
      EXPECT_EQ(next, won) << "a cut at moment " << firstKept.value_or(moment) - fromTheMove
                           << " kept the win";
    } else {
      EXPECT_THAT(next, testing::AnyOf(before, won)) << "the level comes with its coins";
    }
    if (next == won && !firstKept) firstKept = moment;
  }
}

TEST_F(PowerCutTest, AWinShownWhileOnlyTheDeviceKeepsItIsOnTheDisk) {
  expectedErrors = {"Failed to"};
  const TestLevel level;
  for (const bool recordRefused : {false, true}) {
    SCOPED_TRACE(recordRefused ? "the disk refuses the level's reserved file"
                               : "the level's reserved file takes the win");
    Do({"reset"});
    UseLevel(level);
    Do({"set level " + std::to_string(kPlayerLevel), "set tutorials done", "set coins 100", "launch", "home",
        "quit"});
    // A folder in its place fails every read and write of it, so the preferences alone keep the win.
    const std::string record = game.GetOptions().game.dataDir + "/level.record";
    std::filesystem::remove(record);
    if (recordRefused) std::filesystem::create_directory(record);

    PowerCut cut(game.GetOptions().game.dataDir);
    Do({"launch", "home", "network off", "play"});
    // The journal's own syncs come late, as on a slow disk.
    cut.HoldSyncsOf("preferences.jsonl");
    JellyLevel::Drop(game, 1);
    Do({"settle"});
    ASSERT_TRUE(Sight::FindButton(game.GetEngine().GetStage(), "Continue")) << "the win is shown";
    const size_t shown = cut.Moments();
    cut.LetSyncsGo();
    Do({"quit"});
    std::filesystem::remove(record);

    SCOPED_TRACE(fmt::format("a cut just before {}", cut.SyncAfter(shown)));
    const Booked next = LaunchAfter(cut, shown);
    EXPECT_EQ(next.level, kPlayerLevel + 1);
    EXPECT_GT(next.coins, 100);
    EXPECT_EQ(next.lives, 5);
  }
}

TEST_F(PowerCutTest, AWinWaitsForTheDiskWhileTheFramesGoOn) {
  expectedErrors = {"Failed to"};
  const TestLevel level;
  Prepare(level);

  PowerCut cut(game.GetOptions().game.dataDir);
  Do({"launch", "home", "network off", "play"});
  // The syncs off the frame come late, as on a slow disk, and the frames go on meanwhile.
  cut.HoldTheDiskWorker();
  game.LetFramesRunAheadOfTheDisk(true);
  JellyLevel::Drop(game, 1);
  Do({"wait 10"});
  EXPECT_FALSE(Sight::FindButton(game.GetEngine().GetStage(), "Continue")) << "the win waits for the disk";
  cut.LetSyncsGo();
  game.Await(
      WaitUntil([&] { return Sight::FindButton(game.GetEngine().GetStage(), "Continue").has_value(); }));
  game.LetFramesRunAheadOfTheDisk(false);
  Do({"quit"});
}

TEST_F(PowerCutTest, AWinningMoveWritesTheLevelsRecordBeforeTheBackendWhateverMakesTheMove) {
  const TestLevel level;
  const struct {
    const char* name;
    std::vector<std::string> start;
    std::string piece;
  } moves[] = {
      {"a drop", {"play"}, ""},
      {"a bomb chosen before the level", {"tap Play", "tap Bomb", "play"}, "pre_level_booster_bomb"}};
  for (const auto& move : moves) {
    SCOPED_TRACE(move.name);
    Prepare(level);
    KillPoints kill(game.GetOptions().game.dataDir);
    Do({"launch", "home"});
    for (const std::string& command : move.start) Do({command});
    if (!move.piece.empty()) Do({"tap " + move.piece});
    kill.Arm();
    JellyLevel::Drop(game, 1);
    Do({"settle"});
    kill.Disarm();
    ASSERT_EQ(Player().level, kPlayerLevel + 1);
    Do({"quit"});
    ASSERT_GT(kill.Points(), 0U);
    // A commit of the backend before it, as of the move's analytics, would leave a kill between the two a
    // level that costs its life.
    const auto firstOn = [&](std::string_view file) {
      size_t point = 0;
      while (point < kill.Points() && kill.CallsAt(point).find(file) == std::string::npos) ++point;
      return point;
    };
    EXPECT_LT(firstOn("level.record"), firstOn("marvello.db")) << kill.CallsAt(firstOn("marvello.db"));
  }
}

TEST_F(PowerCutTest, AKillAtAnyCallOfAWinKeepsTheWinFromTheFirstWaitForTheDiskAndChargesNoLifeForIt) {
  const TestLevel level;
  Prepare(level);

  // A kill loses only what the game had yet to give the system: each file as written so far.
  KillPoints kill(game.GetOptions().game.dataDir);
  Do({"launch", "home", "play"});
  kill.Arm();
  JellyLevel::Drop(game, 1);
  Do({"settle", "tap Continue", "wait 10"});
  // By now the win is confirmed and its ids released.
  kill.Disarm();
  const PlayerSummary answered = Player();
  const Booked won{answered.level, answered.coins, answered.lives};
  ASSERT_EQ(won.level, kPlayerLevel + 1);
  Do({"quit"});
  ASSERT_GT(kill.Points(), 0U);

  const Booked before{kPlayerLevel, 100, 4};
  std::optional<size_t> firstSync;
  for (size_t point = 0; point < kill.Points(); ++point) {
    const std::string calls = kill.CallsAt(point);
    const bool syncs = calls.starts_with("sync") || calls.find(", sync") != std::string::npos;
    if (!firstSync && syncs) firstSync = point;
    // The first and the last of each run of one call on one file, as the pages of one transaction or the
    // lines of one journal: one between them ends in what its neighbours do.
    const auto first = [&](size_t other) {
      return kill.CallsAt(other).substr(0, kill.CallsAt(other).find(','));
    };
    const bool inRun = point > 0 && point + 1 < kill.Points() && first(point - 1) == first(point) &&
                       first(point + 1) == first(point);
    if (inRun && !syncs) continue;
    SCOPED_TRACE(fmt::format("a kill at point {} of {}, before {}", point, kill.Points(), calls));
    // Two launches: the first books a kept win, and the second would charge a stake left behind it.
    const Booked next = LaunchAfter(kill, point, /*again=*/true);
    if (firstSync) {
      EXPECT_EQ(next, won) << "the win's first sync is at point " << *firstSync;
    } else {
      EXPECT_THAT(next, testing::AnyOf(before, won));
    }
  }
}

}  // namespace

}  // namespace Tamsel
