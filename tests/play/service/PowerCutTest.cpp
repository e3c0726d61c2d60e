// A power cut at any moment of a win loses nothing that the game had kept: the next launch books the win, its
// level with its coins, or, when the cut came before the win was kept, finds the level still to play. A win
// that the player has seen is kept for sure.
#include "playtest/JellyLevel.h"
#include "support/PowerCut.h"
#include "support/WinEndings.h"

namespace Tamsel {

namespace {

/// What the backend holds of the player.
struct Booked {
  int64_t level = 0;
  int64_t coins = 0;

  bool operator==(const Booked&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Booked& booked) {
    return out << "level " << booked.level << ", coins " << booked.coins;
  }
};

constexpr int kPlayerLevel = 30;

struct PowerCutTest : WinEndings {
  /// Launches the game on what a cut at `moment` left, and lets it send what it kept.
  Booked LaunchAfter(const PowerCut& cut, size_t moment) {
    const TempDir left;
    cut.Leave(moment, left.Path());
    Playtest::Options options = game.GetOptions();
    options.game.dataDir = left.Path();
    Playtest next(options);
    next.Run("launch");
    next.Run("wait 5");
    EXPECT_THAT(next.Errors(), testing::IsEmpty());
    const PlayerSummary player = next.Admin().Player();
    return {player.level, player.coins};
  }
};

TEST_F(PowerCutTest, ACutAtAnyMomentOfAWinLosesNoWinThatTheGameKept) {
  const TestLevel level;
  Do({"reset"});
  UseLevel(level);
  Do({"set level " + std::to_string(kPlayerLevel), "set tutorials done", "set coins 100", "set events on",
      "launch", "home", "quit"});

  // Only what the disk holds for sure is kept: each file as it was at its last sync.
  const PowerCut cut(game.GetOptions().game.dataDir);
  Do({"launch", "home", "play"});
  const size_t fromTheMove = cut.Moments();
  JellyLevel::Drop(game, 1);
  Do({"settle", "tap Continue", "wait 10"});
  const Booked before{kPlayerLevel, 100};
  const PlayerSummary answered = Player();
  const Booked won{answered.level, answered.coins};
  ASSERT_EQ(won.level, kPlayerLevel + 1);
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
  Do({"reset"});
  UseLevel(level);
  Do({"set level " + std::to_string(kPlayerLevel), "set tutorials done", "set coins 100", "launch", "home",
      "quit"});

  PowerCut cut(game.GetOptions().game.dataDir);
  Do({"launch", "home", "network off", "play"});
  // The syncs off the frame come late, as on a slow disk, and the frames go on meanwhile.
  cut.HoldOtherThreadsSyncs();
  game.LetFramesRunAheadOfTheDisk(true);
  JellyLevel::Drop(game, 1);
  Do({"wait 10"});
  EXPECT_FALSE(Sight::FindButton(game.GetEngine().GetStage(), "Continue")) << "the win waits for the disk";
  cut.LetSyncsGo();
  game.Await(
      WaitUntil([&] { return Sight::FindButton(game.GetEngine().GetStage(), "Continue").has_value(); }));
  const size_t shown = cut.Moments();
  game.LetFramesRunAheadOfTheDisk(false);
  Do({"quit"});

  SCOPED_TRACE(fmt::format("a cut just before {}", cut.SyncAfter(shown)));
  const Booked next = LaunchAfter(cut, shown);
  EXPECT_EQ(next.level, kPlayerLevel + 1);
  EXPECT_GT(next.coins, 100);
}

}  // namespace

}  // namespace Tamsel
