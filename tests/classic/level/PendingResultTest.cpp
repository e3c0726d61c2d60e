// A classic win is never lost: however the game ends after the move that meets the goals, and whatever fails
// on the way, the next launch finds exactly one win and every life.
#include "classic/ClassicPlay.h"
#include "playtest/ClassicLevel.h"
#include "support/WinEndings.h"

namespace Tamsel::Classic {

namespace {

struct PendingResultTest : WinEndings {
  PendingResultTest() : WinEndings({.game = {.classic = true}}) {}

  /// A single block fills the gap in the bottom line, which meets the goal; the bonus then blasts a block, a
  /// star and a supernova that are left, and a block for each of the 4 moves left.
  const SketchedLevel level{
      .rows = "..b.n.. ....... b.s...b ....... ....... ....... bbbbbb.", .blocks = 6, .moves = 5};
};

void PlaceToWin(Playtest& game) { ClassicLevel::Place(game, {6, 0}); }

constexpr int kClassicPlayerLevel = ClassicPlay::kPlayerLevel;

TEST_F(PendingResultTest, AClassicWinSurvivesAnEndDuringItsLinesAndItsBonus) {
  const NextLaunch win = OneWin(level, kClassicPlayerLevel, PlaceToWin);
  ASSERT_EQ(win.level, kClassicPlayerLevel + 1);
  ASSERT_EQ(win.lives, 5);
  const std::map<std::string, int64_t> linesAndBonus{
      {"Block_collected", 7 + 3 + 4}, {"Star_collected", 1}, {"Supernova_collected", 1}};
  ASSERT_EQ(win.collected, linesAndBonus);
  ASSERT_EQ(win.events, 7 + 3 + 4 + 1 + 1 + 4 * 10) << "the collection counts stars as blocks, and 10 a move";

  const struct {
    Moment moment;
    /// The bonus is known once the move has settled.
    bool keepsTheBonus;
  } cases[] = {
      {{"while the line breaks", After(0.1f)}, false},
      {{"during the fireworks", After(1.5f)}, true},
      {{"as the stars land", After(3.6f)}, true},
      {{"as the blocks blast", After(5.2f)}, true},
      {{"on the result popup", [](Playtest& game) { game.Settle(); }}, true},
  };
  for (const auto& [reach, keepsTheBonus] : cases) {
    for (const Moment& moment : BothEndings({reach})) {
      SCOPED_TRACE(std::string(moment.name) + (moment.ending == Ending::Quit ? ", quit" : ", killed"));
      Enter(level, kClassicPlayerLevel);
      PlaceToWin(game);
      moment.reach(game);
      const NextLaunch relaunched = Relaunch(moment.ending);
      if (keepsTheBonus) {
        EXPECT_EQ(relaunched, win);
      } else {
        EXPECT_EQ(std::tuple(relaunched.level, relaunched.coins, relaunched.lives),
                  std::tuple(win.level, win.coins, win.lives));
      }
      EXPECT_EQ(Relaunch(), relaunched);
    }
  }
}

TEST_F(PendingResultTest, AClassicWinKeepsItsWholeLineThoughTheGoalIsMetBeforeItsLastBlockBreaks) {
  // The sixth block of the line meets the goal, and the duck that then falls keeps the move from settling.
  const SketchedLevel ducked{.rows = "....d.. ....... ....... ....... bbbbbb.", .blocks = 6, .moves = 1};
  const NextLaunch win = OneWin(ducked, kClassicPlayerLevel, PlaceToWin);
  const std::map<std::string, int64_t> lineAndDuck{{"Block_collected", 7}, {"Duck_collected", 1}};
  ASSERT_EQ(win.collected, lineAndDuck);

  for (const float seconds : {0.6f, 1.f}) {
    SCOPED_TRACE(fmt::format("killed {} s after the move", seconds));
    Enter(ducked, kClassicPlayerLevel);
    PlaceToWin(game);
    game.Wait(seconds);
    const NextLaunch relaunched = Relaunch();
    // The duck may not have landed; the collection counts only the blocks.
    EXPECT_EQ(std::tuple(relaunched.level, relaunched.coins, relaunched.lives, relaunched.events),
              std::tuple(win.level, win.coins, win.lives, win.events));
    EXPECT_EQ(relaunched.collected.at("Block_collected"), 7);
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

TEST_F(PendingResultTest, AClassicWinThatTheStorageRefusedIsBookedOnceAndCostsNoLife) {
  ExpectBookedWhateverTheStorageRefused(level, kClassicPlayerLevel, PlaceToWin);
}

}  // namespace Tamsel::Classic
