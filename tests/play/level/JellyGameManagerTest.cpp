/*
 * Plays levels through the game's screens and checks what JellyGameManager does with drops,
 * boosters and full boards. A test launches with a player, and often a board, of its own, sends
 * commands with Do(), and reads back the level's state, the texts on screen and the hooks that the
 * manager raised. WatchHooks() is called once the level is open, since it listens to the manager
 * of that level; TakeHooks() then hands over what was raised since the last call.
 */
#include "core/Constants.h"
#include "support/InLevel.h"

namespace Tamsel {
namespace {

using namespace testing;

struct JellyGameManagerTest : InLevel {
  /// Notes the hooks as they are raised.
  void WatchHooks() {
    JellyGameManager& manager = Manager();
    const std::pair<Event<>*, const char*> all[] = {
        {&manager.OnGamePieceStartDrag, "drag"},      {&manager.OnGamePieceEndDrag, "release"},
        {&manager.OnGamePiecePlacedAction, "placed"}, {&manager.OnBoardStateUpdateCompleted, "settled"},
        {&manager.OnBoosterClicked, "armed"},         {&manager.OnBoosterUsed, "used"},
        {&manager.OnShuffleButtonClicked, "shuffle"}, {&manager.OnPreBoosterClicked, "taken"},
        {&manager.OnPreBoosterActivated, "fired"}};
    // Each listener takes a copy of the pair, as `all` is gone when the hooks are raised.
    for (const auto& hook : all) manager.Listen(*hook.first, [this, hook] { hooks.push_back(hook.second); });
  }
  std::vector<std::string> TakeHooks() { return std::exchange(hooks, {}); }
  int64_t Stock(const char* booster) const {
    return GetSystem<JellyGameplaySystem>().InGameBoostersCount().at(booster);
  }

  /// Every cell is filled, and no two neighbours match.
  static Rows FullBoard() {
    // Counting the row in makes a chequered board: cell 0 is Green, and cell 6 below it is Blue,
    // as 6 + 1 is odd. With the cell number alone, each column of the six-wide board would have
    // one colour.
    Rows rows(6);
    for (int cell = 0; cell < 36; ++cell)
      rows[cell / 6].push_back(Block((cell + cell / 6) % 2 ? "Blue" : "Green"));
    return rows;
  }

  std::vector<std::string> hooks;
};

TEST_F(JellyGameManagerTest, ADropCostsAMoveAndThePanelCountsAnItemOnlyWhenItsAnimationEnds) {
  Launch(20, endless);
  Do({"play"});
  WatchHooks();
  JellyLevel::Drop(game, 1);
  // The piece is still settling, so neither this tap nor the one on the board is taken, and no
  // "armed" is noted.
  TapWithoutSettling("booster_hammer");
  game.TapAt(PointOf(4, 4));
  game.Settle();
  EXPECT_THAT(TakeHooks(), ElementsAre("drag", "release", "placed", "settled"))
      << "a settling board takes nothing";
  EXPECT_EQ(Level()["movesLeft"], 8);
  EXPECT_EQ(Level()["goals"]["Jelly"], 898);
  EXPECT_THAT(Texts(), IsSupersetOf({"8", "898"}));

  const JellyGameBoard& board = Manager().GameBoard();
  // Raised by hand. Jelly is a goal, so 898 falls to 897 at once, while the panel waits for the
  // end of the animation. Cage is no goal here and shows among the collected items alone.
  board.OnTargetCollected(JellyTargetTypes::Jelly);
  board.OnTargetCollected(JellyTargetTypes::Cage);
  EXPECT_EQ(Level()["goals"], Json({{"Jelly", 897}}));
  EXPECT_THAT(Manager().CollectedBoardItems(), ElementsAre(Pair("Cage", 1), Pair("Jelly", 3)));
  EXPECT_THAT(Texts(), Contains("898"));
  board.OnTargetCollectedAnimationEnd(JellyTargetTypes::Jelly);
  EXPECT_THAT(Texts(), Contains("897"));
}

TEST_F(JellyGameManagerTest, EachToolHitsOnTimeClearsItsAreaAndCostsOneBoosterButNoMove) {
  LaunchWithBoard({{Block("Blue"), Block("Green"), Block("Yellow"), Block("Pink")},
                   {Block("Orange"), "", Block("LightBlue"), Block("Purple")}});
  Do({"play"});
  WatchHooks();
  // From 900, the hammer takes Green, the drill the column of Blue and Orange, and the glove the
  // row of LightBlue and Purple: 899, 897, 895. Yellow and Pink are left for the shuffle to swap.
  const struct {
    const char* booster;
    Vec2Int cell;
    float hitSeconds;
    int goalLeft;
  } uses[] = {{"booster_hammer", {1, 0}, 0.8f, 899},
              {"booster_drill", {0, 4}, 0.8f, 897},
              {"booster_glove", {5, 1}, 0, 895}};
  for (const auto& use : uses) {
    SCOPED_TRACE(use.booster);
    const Json before = Level()["goals"];
    JellyLevel::Use(game, use.booster, use.cell);
    // Looks just before the blow, at 0.7 seconds. The glove has no delay, so its wait is held at
    // 0.
    game.Wait(std::max(0.f, use.hitSeconds - 0.1f));
    EXPECT_EQ(Level()["goals"], before);
    game.Settle();
    EXPECT_EQ(Level()["goals"]["Jelly"], use.goalLeft);
    EXPECT_EQ(Stock(use.booster), 2);
    EXPECT_THAT(TakeHooks(), ElementsAre("armed", "used", "settled"));
  }

  Do({"use booster_shuffle 0 0"});
  EXPECT_THAT(TakeHooks(), ElementsAre("armed", "shuffle", "used", "settled"));
  EXPECT_EQ(Cell(2, 0), Block("Pink"));
  EXPECT_EQ(Cell(3, 0), Block("Yellow"));

  Do({"use booster_hammer 5 5"});
  EXPECT_THAT(TakeHooks(), ElementsAre("armed")) << "a blow at nothing is free";
  EXPECT_THAT(Texts(), ElementsAre("9", "MOVES", "895", "TARGET", "2", "2", "2", "2"));
  EXPECT_TRUE(JellyLevel::TakesInput());
}

TEST_F(JellyGameManagerTest, AfterTryAgainEveryButtonServesTheNewAttemptEvenWithoutStock) {
  // The one hammer is used up in the first attempt and there is no drill, so both are without
  // stock when the level is tried again.
  Launch(20, endless, {"set item booster_drill 0", "set item booster_hammer 1", "set coins 5000"});
  Do({"play", "use booster_hammer 5 0", "tap booster_hammer"});
  EXPECT_THAT(Popups(), SizeIs(1)) << "the last one is used up, so the button offers more";
  Do({"tap Close"});
  EXPECT_EQ(Manager().InputController().ActiveBooster(), std::nullopt);

  Do({"drop 3"});
  AskToLeave();
  Do({"tap Quit", "tap Try Again", "play"});
  EXPECT_THAT(Texts(), ElementsAre("9", "MOVES", "900", "TARGET", "3", "3"));
  EXPECT_TRUE(CanTap("Settings"));
  // The tap without stock opens the offer, Action buys, and one of the drills bought is used,
  // which leaves 2.
  Do({"tap booster_drill", "tap Action", "use booster_drill 0 0"});
  EXPECT_THAT(Texts(), ElementsAre("9", "MOVES", "899", "TARGET", "3", "2", "3"));
}

TEST_F(JellyGameManagerTest, TheFireworksLiesInTheFirstEmptyCellAndOnlyBoosterPiecesCostAMove) {
  LaunchWithBoard({FullBoard()[0], {Block("Pink"), Block("Yellow")}});
  Do({"tap Play", "tap Bomb", "tap Fireworks", "play"});
  WatchHooks();
  EXPECT_EQ(Cell(2, 1), "pre_level_booster_fireworks");
  EXPECT_FALSE(CanTap("pre_level_booster_color_picker"));

  // With dragging off, the fireworks on the board still fires, and it costs no move.
  Manager().InputController().EnableDrag(false);
  Do({"use pre_level_booster_fireworks 2 1"});
  EXPECT_THAT(TakeHooks(), ElementsAre("fired", "settled"));
  EXPECT_EQ(Level()["movesLeft"], 9);

  Manager().InputController().EnableDrag(true);
  // The bomb becomes the piece in hand, so dropping it costs a move like any other piece.
  Do({"tap pre_level_booster_bomb"});
  EXPECT_EQ(Level()["piece"], "pre_level_booster_bomb");
  EXPECT_FALSE(CanTap("pre_level_booster_bomb"));
  Do({"drop 4"});
  EXPECT_THAT(TakeHooks(), ElementsAre("taken", "drag", "release", "placed", "fired", "settled"));
  EXPECT_EQ(Level()["movesLeft"], 8);
}

TEST_F(JellyGameManagerTest, AFullBoardSkipsTheFireworksAndGoesOnAfterTheBroom) {
  LaunchWithBoard(FullBoard(), {"set coins 5000"});
  Do({"tap Play", "tap Fireworks", "play"});
  EXPECT_THAT(Level().dump(), Not(HasSubstr("fireworks")));
  Do({"drop 2", "tap Action"});
  // Two lines of six are cleared: 900 less 12.
  EXPECT_EQ(Level()["goals"]["Jelly"], 888);
  EXPECT_TRUE(JellyLevel::TakesInput());
}

TEST_F(JellyGameManagerTest, AHammerInHandMakesRoomOnAFullBoardAfterTheBroomIsTurnedDownAndNothingIsPaid) {
  LaunchWithBoard(FullBoard(), {"set item booster_hammer 2", "set coins 1000"});
  Do({"play"});
  const PlayerSummary before = Player();
  // Each refused drop offers the broom again, and closing it goes straight back to the board.
  for (int refusal = 0; refusal < 2; ++refusal) {
    Do({"drop 0"});
    EXPECT_THAT(Texts(), Contains("Remove 2 lines to keep playing."));
    Do({"tap Close"});
    EXPECT_THAT(Popups(), IsEmpty());
  }
  EXPECT_EQ(Level()["movesLeft"], 9);

  // The blow empties the top cell of column 0, which is where the next piece comes to lie.
  Do({"use booster_hammer 0 5", "drop 0"});
  EXPECT_EQ(Cell(0, 5), Block("Red"));
  EXPECT_EQ(Level()["movesLeft"], 8);
  EXPECT_TRUE(JellyLevel::TakesInput());
  EXPECT_EQ(std::pair(Player().coins, Player().lives), std::pair(before.coins, before.lives));
}

TEST_F(JellyGameManagerTest, DecliningTheBroomLosesTheLevelOnlyWhenNoBoosterIsWithinReach) {
  const std::vector<std::string> none = {"set item booster_hammer 0", "set item booster_glove 0",
                                         "set item booster_drill 0", "set item booster_shuffle 0"};
  std::vector<std::string> oneDrill = none;
  // Index 2 is the drill's entry in `none`, so the order of that list matters.
  oneDrill[2] = "set item booster_drill 1";
  Rows withFireworks = FullBoard();
  withFireworks[0][0] = "pre_level_booster_fireworks";
  struct Case {
    const char* name;
    Rows board;
    std::vector<std::string> setUp;
    bool backToTheBoard;
  };
  // The last case holds three hammers at level 3, where they are still locked, and loses: a
  // booster must be usable to count.
  for (const auto& [name, board, setUp, backToTheBoard] :
       {Case{"a drill", FullBoard(), oneDrill, true},
        Case{"a fireworks on the board", withFireworks, none, true},
        Case{"nothing", FullBoard(), none, false},
        Case{"hammers that are still locked",
             FullBoard(),
             {"set level 3", "set item booster_hammer 3"},
             false}}) {
    LaunchWithBoard(board, setUp);
    // Read after each launch, since a lost case costs a life.
    const int lives = Player().lives;
    Do({"play", "drop 2", "tap Close"});
    EXPECT_EQ(JellyLevel::TakesInput(), backToTheBoard) << name;
    if (!backToTheBoard) {
      Do({"tap Quit"});
      EXPECT_TRUE(CanTap("Try Again")) << name;
      EXPECT_EQ(Player().lives, lives - 1) << name;
    }
    Do({"quit"});
  }
}

TEST_F(JellyGameManagerTest, APieceSpentOnAnOverflowIsLostWithItsLevelThoughBoostersAreInHand) {
  // The merge check sees the piece merge away over the first column, but its rest is left above it.
  const Rows column = {{Block("Purple")}, {Block("Pink")}, {Block("Purple")},
                       {Block("Pink")},   {"_Button-9"},   {"Blue,Green,Red,Red_"}};
  LaunchWithBoard(column, {"flag AllowOutOfBoardPlacing true", "set item booster_hammer 3"},
                  "Red,Red,Yellow,Green_");
  const int lives = Player().lives;
  Do({"play", "drop 0"});
  ASSERT_THAT(Texts(), Contains("Remove 2 lines to keep playing."));
  // Unlike a refused drop, this one was taken: the flag lets the piece go above the full column,
  // so it is spent.
  EXPECT_EQ(Level()["piece"], nullptr);
  // No piece is left to give room to, so there is nothing to go back to the board for.
  Do({"tap Close", "tap Quit"});
  EXPECT_TRUE(CanTap("Try Again"));
  EXPECT_EQ(Player().lives, lives - 1);
}

}  // namespace
}  // namespace Tamsel
