/*
 * Runs a whole game up to the home screen and checks what a player sees there after a launch, a
 * win, a failure or a change made at the backend. A typical test launches at a level, changes the
 * player through the admin, returns to the screen with or without a result, and compares texts,
 * pictures and positions on the stage. The events are steered by tasks that a test hands in, which
 * lets it halt the screen between two steps. Two tests start a Playtest of their own, for a fresh
 * player or another screen size.
 */
#include "home/screen/HomeFixture.h"
#include "home/screen/League.h"
#include "home/widgets/HomeScreenDoubleModifier.h"
#include "platform/backend/services/InventoryService.h"
#include "platform/backend/services/StatsService.h"

namespace Tamsel {
namespace {

using namespace testing;

struct HomeScreenTest : HomeFixture {
  // The admin changes the player at the backend, and the refresh brings the new level to the
  // client. The ladder may go on showing the old level until the screen has been returned to.
  void SetLevel(int level) {
    game.Admin().SetLevel(level);
    Refresh<StatsService>();
  }
  void GrantModifier(const std::string& id) {
    RewardDefinition reward;
    // Equal bounds leave nothing to chance: exactly one is granted.
    reward.Guaranteed.Items[id] = {1, 1};
    game.Admin().Grant(reward);
    Refresh<InventoryService>();
  }

  static std::vector<LevelsLadderStage*> Stages() {
    return At("Ladder").FindAllInChildren<LevelsLadderStage>();
  }
  // Takes the stages as consecutive levels in child order, so with a window of 30 to 40 level 35
  // is at index 5. A level outside the window makes at() throw instead of returning a wrong node.
  static Node& StageOf(int level) { return Stages().at(level - Stages().front()->LevelNumber())->GetNode(); }
  static bool Looks(int level, const std::string& look) {
    return Shows(StageOf(level).At("Tile"), "home/level_" + look);
  }
  // 0 while the way to the next level is still empty, 1 once it is filled.
  static float LinkAbove(int level) { return StageOf(level).At("Fill").Get<Image>().Fill(); }
  static std::pair<int, int> Window() {
    return {Stages().front()->LevelNumber(), Stages().back()->LevelNumber()};
  }
  static float HeightOf(int level) { return StageOf(level).WorldPosition().y; }
};

TEST_F(HomeScreenTest, AfterAWinComeTheCoinsThenTheEventsThenTheLadderAndOnlyThenInput) {
  LaunchAt(9);
  const float focus = HeightOf(9);
  // The backend is a level ahead before the screen returns, so whatever still shows level 9 below
  // is held back by the screen and not by old data.
  SetLevel(10);
  const Signal<> eventsEnd, popupsEnd;
  Events().shown = eventsEnd.Wait();
  Events().popups = popupsEnd.Wait();
  auto result = Win(25);
  result.StagesProgressed.emplace();
  Return(result);

  std::vector<std::string> counts;
  // The condition doubles as a recorder: it notes each new text of the counter until the events
  // get their first call, which proves that the coins come first.
  game.RunUntil(
      [&] {
        if (counts.empty() || counts.back() != TextAt("Coins/Amount"))
          counts.push_back(TextAt("Coins/Amount"));
        return !Events().calls.empty();
      },
      "the events");
  // The counter starts at 1000 - 25 = 975. Ten coins share the 25: nine add 25 / 10 = 2 each and
  // reach 993, and the last adds the remaining 7.
  EXPECT_THAT(counts,
              ElementsAre("975", "977", "979", "981", "983", "985", "987", "989", "991", "993", "1000"));

  // The events' task is still open, so the ladder has to stand still however much time passes.
  game.Wait(3);
  EXPECT_THAT(Events().calls, ElementsAre("progress"));
  EXPECT_TRUE(Looks(8, "completed") && Looks(9, "active") && Looks(10, "inactive"));
  EXPECT_EQ(LinkAbove(9), 0);
  EXPECT_NEAR(HeightOf(9), focus, 1);
  EXPECT_EQ(TextAt("Play/Label"), "Level 9");

  eventsEnd.Set();
  game.Settle();
  EXPECT_TRUE(Looks(9, "completed") && Looks(10, "active"));
  EXPECT_EQ(LinkAbove(9), 1);
  // Level 10 now stands where level 9 stood: the ladder has moved by one stage and keeps the
  // active level at the same height.
  EXPECT_NEAR(HeightOf(10), focus, 1);
  EXPECT_EQ(TextAt("Play/Label"), "Level 10");
  EXPECT_THAT(Events().calls, ElementsAre("progress", "popups"));
  // The popups' task is still open. Until it ends no button may be offered, and a drag across the
  // screen must not turn the page either.
  EXPECT_THAT(Sight::Buttons(game.GetEngine().GetStage()), IsEmpty());
  game.Drag({-400, 0}, {400, 0});
  game.Settle();
  EXPECT_EQ(Sight::Screen(), "JellyHomeScreen");

  popupsEnd.Set();
  EXPECT_TRUE(CanTap("Play") && CanTap("ShopTab"));
  EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST_F(HomeScreenTest, TheDriverComesHomeFromAWinAndFromTheMiddleOfALevel) {
  LaunchAt(9);
  Run({"play", "drop 1", "home"});
  EXPECT_GT(game.Admin().Player().coins, 1000);
  EXPECT_EQ(TextAt("Coins/Amount"), std::to_string(game.Admin().Player().coins));
  EXPECT_EQ(TextAt("Play/Label"), "Level 10");
  EXPECT_TRUE(Looks(9, "completed") && Looks(10, "active"));

  // Leaving a level after three drops counts as a loss: one of the five lives goes and level 10
  // stays the active one.
  Run({"play", "drop 3", "home"});
  EXPECT_EQ(TextAt("Lives/Count"), "4");
  EXPECT_TRUE(Looks(10, "active") && CanTap("Play"));
}

TEST_F(HomeScreenTest, AFailedStepIsLoggedAndLeavesNeitherALockNorAStaleLadder) {
  LaunchAt(10);
  const Signal<> failing;
  // The signal has failed before the screen waits on it, so the error is raised in the middle of
  // the returning sequence.
  failing.Fail(std::make_exception_ptr(Error("No codex.")));
  Events().shown = failing.Wait();
  Return(Win(-1));
  EXPECT_EQ(TextAt("Coins/Amount"), "1000");
  EXPECT_THAT(game.Errors(), ElementsAre(StartsWith("Error while showing the home screen: ")));
  EXPECT_THAT(Events().calls, ElementsAre("no progress"));
  // The error is logged, yet input has to come back, or the player would be stuck on the screen.
  EXPECT_TRUE(CanTap("Play"));

  // With the failing task taken away, the next return runs through and has to bring the ladder up
  // to date.
  Events().shown = {};
  Return();
  EXPECT_TRUE(Looks(9, "completed") && Looks(10, "active"));
}

TEST_F(HomeScreenTest, ACancelledCoinFlightLeavesTheWalletAndNoEffect) {
  LaunchAt(5);
  // Counted before the flight, so that a coin left behind on the stage shows as a difference at
  // the end.
  const size_t nodes = game.GetEngine().GetStage().NodeCount();
  auto& coins = At("Coins").Get<HomeScreenCoins>();
  const Task<> flight = coins.PlayCoinFlyAnimation(100);
  // The counter starts at 1000 - 100 = 900 and each of the ten coins adds 10, so 940 means that
  // four have landed and six are under way.
  game.RunUntil([] { return TextAt("Coins/Amount") == "940"; }, "the fourth coin");
  coins.CancelCoinAnimation();
  // A cancelled flight ends as a finished task, not as an exception, so whoever awaits it goes on
  // as usual.
  EXPECT_NO_THROW(game.Await(flight));
  game.Wait(1);
  EXPECT_EQ(TextAt("Coins/Amount"), "1000");
  EXPECT_EQ(At("Coins/Icon").Scale(), Vec2(1));
  EXPECT_EQ(game.GetEngine().GetStage().NodeCount(), nodes);
}

TEST_F(HomeScreenTest, TheLadderFollowsTheLevelReachedToTheEndOfTheCatalogue) {
  LaunchAt(2);
  const float focus = HeightOf(2);
  // The window starts five levels below the player but not below level 1, so level 2 starts it at
  // 1. Level 35 further down starts it at 30.
  EXPECT_EQ(Window(), std::pair(1, 12));
  EXPECT_FALSE(StageOf(6).At("Tag").IsActive());
  EXPECT_EQ(StageOf(7).At("Difficulty").Get<Label>().Text(), "Hard");
  EXPECT_EQ(StageOf(10).At("Difficulty").Get<Label>().Text(), "Super Hard");

  // Near the end the last node stays the same, and a closed win popup brings no result along.
  for (const int level : {35, 36, 39}) {
    SetLevel(level);
    Return();
    EXPECT_EQ(Window(), std::pair(level - 5, kLevelCount));
    EXPECT_TRUE(Looks(level, "active") && Looks(kLevelCount, "crown")) << level;
    EXPECT_NEAR(HeightOf(level), focus, 1);
    game.Settle();
  }
  // Nothing follows the last level, so no link may lead up from it.
  EXPECT_FALSE(StageOf(kLevelCount).At("Connector").IsActive());
  EXPECT_FALSE(At("Summit").IsActive());

  // The summit takes the ladder's place.
  SetLevel(kLevelCount + 1);
  Return(Win(10));
  game.Settle();
  EXPECT_FALSE(At("Ladder").IsActive());
  EXPECT_TRUE(At("Summit").IsActiveInTree());
  EXPECT_TRUE(CanTap("Play"));
  EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST_F(HomeScreenTest, ACatalogueThatShrankBelowThePlayerHidesTheLadder) {
  PublishLevels(5);
  LaunchAt(30);
  EXPECT_FALSE(At("Ladder").IsActive());
  EXPECT_TRUE(CanTap("Play"));
  EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST_F(HomeScreenTest, TheLeagueChangesTheCaptionAndTheScenery) {
  game.Admin().SetEventsEnabled(true);
  game.Admin().SetStat("current_round", 3);
  LaunchAt(200);
  EXPECT_EQ(TextAt("Play/Label"), "Vovidi Vareruz");
  EXPECT_TRUE(Shows(At("Play"), "kit/button_orange"));
  EXPECT_FALSE(At("LeagueBackground").IsActive());

  game.Await(FindLeague()->AttemptRoll());
  // The round set above was 3, so this text also shows that the roll has reset it.
  EXPECT_EQ(TextAt("Play/Label"), "Round 1") << "A new league starts at its first round.";
  EXPECT_TRUE(At("Summit").IsActiveInTree()) << "Beaten levels leave the summit before the league.";
  Return();
  EXPECT_TRUE(At("LeagueBackground").IsActive());
  EXPECT_FALSE(At("DefaultBackground").IsActive() || At("Summit").IsActiveInTree());

  // 700000 seconds are a little over eight days, which takes the player past the end of the
  // league.
  Run({"away 700000", "wait 1"});
  EXPECT_EQ(TextAt("Play/Label"), "Level 200");
}

TEST_F(HomeScreenTest, ThePlayButtonBurnsWhileAModifierRuns) {
  LaunchAt(5);
  EXPECT_TRUE(Shows(At("Play"), "kit/button_green"));
  // The modifier is granted while the screen is hidden, so the tag has to wait for the next show.
  Home().Hide().Detach();
  GrantModifier("block_modifier_15m");
  EXPECT_FALSE(At("PlayButton/DoubleTag").IsActive());

  Return();
  EXPECT_TRUE(At("PlayButton/DoubleTag").IsActive() && At("Fire").IsActive());
  EXPECT_THAT(TextAt("PlayButton/Time"), AnyOf("15:00", "14:59"));
  // 896 of the 900 seconds pass away from the game. About four are left to be seen, and the wait
  // of six then crosses the end with the screen open.
  Run({"away 896"});
  EXPECT_THAT(TextAt("PlayButton/Time"), StartsWith("00:0"));
  game.Wait(6);
  EXPECT_FALSE(At("PlayButton/DoubleTag").IsActive() || At("Fire").IsActive());
}

TEST_F(HomeScreenTest, TheStreakStarsLightUpOneByOne) {
  LaunchAt(14);
  auto& button = At("PlayButton").Get<HomeScreenPlayButton>();
  const auto lit = [] {
    return std::ranges::count_if(At("PlayButton/Stars").Children(), &Node::IsActiveInTree);
  };
  EXPECT_TRUE(button.SetSuperNovaState(1, true).IsDone());
  const Task<> second = button.SetSuperNovaState(2, true);
  // Unlike the first star, the second takes time: right after the call one star is still lit, and
  // the next is there once the task has ended.
  EXPECT_EQ(lit(), 1);
  game.Await(second);
  EXPECT_EQ(lit(), 2);
  game.Await(button.SetSuperNovaState(0, true));
  EXPECT_EQ(lit(), 0);
}

// Uses no fixture, so the player is new and the tutorials are not done. The home command has to
// play through level 1 to get to the screen, hence level 2.
TEST(FirstLaunch, LeadsThroughTheFirstLevelToTheHomeScreen) {
  Playtest game;
  for (const char* command : {"launch", "home"}) game.Run(command);
  EXPECT_EQ(game.Run("state")["player"]["level"], 2);
}

class LadderShapes : public TestWithParam<Vec2Int> {};

// The ladder does not clip, so what shows of it must stay between the event bar's timer and the Play button.
TEST_P(LadderShapes, NoLevelShowsUnderTheEventBarOrOnThePlayButton) {
  Playtest game({.size = GetParam()});
  for (const char* command : {"set tutorials done", "set level 45", "launch", "home"}) game.Run(command);
  const Node& root = Stage::Current().Root();
  // The y axis points up, so the bar's lower edge is its min.y and the button's upper edge is its
  // max.y.
  const float top = root.At("CollectionBar/Timer").WorldRect().min.y;
  const float bottom = root.At("PlayButton").WorldRect().max.y;
  int shown = 0;
  for (const auto* stage : root.At("Ladder").FindAllInChildren<LevelsLadderStage>()) {
    // Faded stages stay in the tree with an alpha of 0 and may lie anywhere.
    if (stage->GetNode().Alpha() == 0) continue;
    ++shown;
    // What the tile's picture draws.
    const Vec2 middle = stage->GetNode().At("Tile").WorldRect().Center();
    const Rect tile = Rect::Around(middle, {138, 142});
    EXPECT_LE(tile.max.y, top) << stage->LevelNumber();
    EXPECT_GE(tile.min.y, bottom) << stage->LevelNumber();
  }
  // Without this the test would also pass on a ladder that shows nothing.
  EXPECT_GE(shown, 5);
}

INSTANTIATE_TEST_SUITE_P(Shapes, LadderShapes,
                         Values(Vec2Int(540, 960), Vec2Int(540, 1200), Vec2Int(720, 960)));

TEST_F(HomeScreenTest, TheBarsSlideOutAndBack) {
  LaunchAt(5);
  // Without animation the task is done on return, so taps can be checked at once.
  EXPECT_TRUE(Home().ToggleHomeScreenComponentsVisibility(false, false).IsDone());
  EXPECT_FALSE(CanTap("CoinsPlus") || CanTap("ShopTab"));
  game.Await(Home().ToggleHomeScreenComponentsVisibility(true, true));
  EXPECT_TRUE(CanTap("CoinsPlus") && CanTap("ShopTab"));
}

TEST_F(HomeScreenTest, TheScreenWithoutALadderAndTheBadgeWorkOnTheirOwn) {
  LaunchAt(5);
  // A second screen from the bare template, to show that Initialize and Show need no ladder around
  // them. A win of 50 starts its counter at 1000 - 50 = 950, and input waits for the coins.
  auto& screen = game.Show("screens/HomeScreen")->Get<HomeScreen>();
  screen.Initialize();
  screen.Show(MakeViewData(Win(50))).Detach();
  EXPECT_FALSE(screen.TakesInput());
  EXPECT_EQ(screen.GetNode().At("Coins/Amount").Get<Label>().Text(), "950");
  game.Settle();
  EXPECT_TRUE(screen.TakesInput());

  Node& badge = *game.Show("home/DoubleModifierBadge");
  badge.Get<HomeScreenDoubleModifier>().Initialize();
  EXPECT_FALSE(badge.At("DoubleTag").IsActive());
  // Here the badge is on the stage when the modifier arrives, so it has to light up from the
  // refresh alone.
  GrantModifier("block_modifier_15m");
  EXPECT_TRUE(badge.At("DoubleTag").IsActive());
}

}  // namespace
}  // namespace Tamsel
