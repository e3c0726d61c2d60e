// A classic win is never lost: however the game ends after the move that meets the goals, and whatever fails
// on the way, the next launch finds exactly one win and every life.
#include "classic/ClassicPlay.h"
#include "playtest/ClassicLevel.h"
#include "support/WinEndings.h"

namespace Tamsel::Classic {

namespace {

struct PendingResultTest : WinEndings {
  PendingResultTest() : WinEndings({.game = {.classic = true}}) {}

  /// A single block fills the gap in the bottom line, which meets the goal.
  const SketchedLevel level{.rows = "....... ....... ....... ....... ....... ....... bbbbbb.", .blocks = 6};
};

void PlaceToWin(Playtest& game) { ClassicLevel::Place(game, {6, 0}); }

constexpr int kClassicPlayerLevel = ClassicPlay::kPlayerLevel;

TEST_F(PendingResultTest, AClassicWinSurvivesAnEndDuringItsLinesAndItsBonus) {
  const NextLaunch win = OneWin(level, kClassicPlayerLevel, PlaceToWin);
  ASSERT_EQ(win.level, kClassicPlayerLevel + 1);
  ASSERT_EQ(win.lives, 5);

  for (const Moment& moment : BothEndings({{"while the line breaks", After(0.1f)},
                                           {"during the fireworks", After(1.2f)},
                                           {"during the bonus", After(4)},
                                           {"on the result popup", [](Playtest& game) { game.Settle(); }}})) {
    SCOPED_TRACE(std::string(moment.name) + (moment.ending == Ending::Quit ? ", quit" : ", killed"));
    Enter(level, kClassicPlayerLevel);
    PlaceToWin(game);
    moment.reach(game);
    const NextLaunch relaunched = Relaunch(moment.ending);
    // The bonus may not have blasted its blocks for the collection.
    EXPECT_EQ(std::tuple(relaunched.level, relaunched.coins, relaunched.lives),
              std::tuple(win.level, win.coins, win.lives));
    EXPECT_EQ(Relaunch(), relaunched);
  }
}

TEST_F(PendingResultTest, AClassicWinWhoseWritesAllFailIsSentAtTheNextLaunch) {
  const NextLaunch win = OneWin(level, kClassicPlayerLevel, PlaceToWin);
  ExpectFailedCalls();
  Enter(level, kClassicPlayerLevel);
  PlaceToWin(game);
  Do({"network off", "settle", "tap Continue", "kill"});
  EXPECT_EQ(Relaunch(), win);
}

}  // namespace

}  // namespace Tamsel::Classic
