/*
 * Plays whole classic levels through the running game and checks results, goals, coins, lives and
 * boosters. `Start` leads into a sketched level, text commands such as `place 3 0` act on it, and
 * raw pointer input is used where the drag itself matters. Tests that need a moment in the middle
 * of a win place the piece directly, wait a set time and then settle the game themselves.
 */
#include "classic/level/GameManager.h"

#include "classic/ClassicPlay.h"
#include "classic/screen/GameplayScreen.h"
#include "events/features/collection/BoardItemCollectionEventsBar.h"
#include "platform/backend/services/EventLeaderboardService.h"
#include "platform/backend/system/SystemsContainer.h"
#include "platform/engine/scene/Stage.h"
#include "play/popups/GeneralLayoutPopupInfoIcon.h"
#include "play/service/LevelReservedFile.h"
#include "playtest/ClassicLevel.h"

namespace Tamsel::Classic {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

// A block goal that no test here comes near, so those levels cannot be won by accident.
constexpr int kUnreachable = 900;
constexpr char kThreeAcross[] = R"([{"id": "5", "content": [",block,,", ",block,,", ",block,,"]}])";

struct ClassicLevelTest : ClassicPlay {
  static GameplayScreen& InLevelScreen() { return FindOnStage<GameManager>()->Screen(); }
  static std::string Board() { return Sketch(InLevelScreen().GameBoard().BoardCellsState()); }
  static const BoardCell& Cell(Vec2Int at) { return InLevelScreen().GameBoard().Cell(at); }
  static Vec2 Card() { return InLevelScreen().SpawnerManager().GetNode().WorldPosition(); }
  // A dragged piece floats at `kGrabOffset` from the finger, so the finger must stop that far off
  // for the piece to be centred on the cell.
  static Vec2 FingerFor(Vec2Int cell) { return Cell(cell).CenterPosition() - InputController::kGrabOffset; }

  void Touch(PointerInput::Kind kind, Vec2 position) {
    game.Send(PointerInput{kind, Stage::Current().WorldToPixel(position)});
  }
  void DoubleTap() {
    game.TapAt(Vec2(0));
    game.Wait(0.2f);
    game.TapAt(Vec2(0));
  }
  /// Since the level was set up.
  static int64_t BlocksCollected() { return FindOnStage<GameManager>()->CollectedBoardItems().at("Block"); }
  /// Of the icons of the layout popups.
  static std::vector<std::string> PopupPictures() {
    std::vector<std::string> names;
    for (const auto* icon : Stage::Current().Root().FindAllInChildren<GeneralLayoutPopupInfoIcon>())
      names.push_back(icon->GetNode().At("Picture").Get<Image>().GetSprite()->name);
    return names;
  }
};

TEST_F(ClassicLevelTest, AWinBlastsABlockForEachMoveLeftAndPays) {
  Start({.rows = "b... .... .... bbb."});
  Do({"place 3 0"});
  EXPECT_THAT(Texts(), IsSupersetOf({"You win:", "90"}));
  // The finished row gives 4, the block left in the corner 1, and the 4 unused moves one each. The
  // pay is 50 + 4 * 10 = 90.
  EXPECT_EQ(BlocksCollected(), 4 + 1 + 4);
  EXPECT_EQ(MovesLeft(), 4);

  Do({"home"});
  EXPECT_EQ(Player().coins, 5090);
  EXPECT_EQ(Player().level, kPlayerLevel + 1);
  EXPECT_EQ(Player().lives, 5);
  Do({"play"});
  EXPECT_EQ(Board(), "b... .... .... bbb.");
}

TEST_F(ClassicLevelTest, TheWinIsKeptWithAllThatItsBonusThenBlasts) {
  // In the second case the full row and column share a cell, so 4 + 4 - 1 = 7 blocks go. Of 13
  // blocks 6 stay, which leaves 10 of the 16 cells free for the bonus.
  const struct {
    const char* name;
    SketchedLevel level;
    Vec2Int winningCell;
    CollectedItems collected;
  } cases[] = {
      {"stars in the far corners",
       {.rows = "s.......n ......... ......... ......... ......... ......... ......... ......... bbbbbbbb.",
        .blocks = 8},
       {8, 0},
       {{"Block", 9 + 4}, {"Star", 1}, {"Supernova", 1}}},
      // The winning block completes a row and a column; 10 cells are then free for the 29 moves left.
      {"fewer free cells than moves",
       {.rows = "b.bb bb.b bbb. .bbb", .moves = 30},
       {0, 0},
       {{"Block", 7 + 6 + 10}}},
  };
  for (const auto& [name, level, winningCell, collected] : cases) {
    SCOPED_TRACE(name);
    Start(level);
    ClassicLevel::Place(game, winningCell);
    // Long enough for the result to be written, yet before the bonus has played out, so the file
    // must already hold what the bonus will collect.
    game.Wait(1.5f);
    const std::vector<PendingLevelResult> kept =
        LevelReservedFile(SystemsContainer::Current()->Logger()).Results();
    ASSERT_EQ(kept.size(), 1u);
    game.Settle();
    EXPECT_EQ(FindOnStage<GameManager>()->CollectedBoardItems(), collected);
    EXPECT_EQ(kept[0].Collected, collected) << "before the bonus";
    Do({"kill"});
  }
}

TEST_F(ClassicLevelTest, TheCollectionEventShowsClassicBlocksInTheResultAndOnItsBar) {
  UseLevel(SketchedLevel{});
  Do({"set level 14", "set tutorials done", "launch", "home"});
  EXPECT_EQ(FindOnStage<BoardItemCollectionEventsBar>()->BlockSprite()->name, "classic/goal/block");
  Do({"play", "place 3 0"});
  EXPECT_THAT(PopupPictures(), Contains("classic/goal/block").Times(2)) << "the goal's and the event's";
}

struct SkippedBonusTest : ClassicLevelTest, testing::WithParamInterface<float> {};

TEST_P(SkippedBonusTest, PaysTheSameSooner) {
  Start({});
  ClassicLevel::Place(game, {3, 0});
  game.Wait(GetParam());
  // The bonus must still be running, or the taps would fall on the result popup instead of
  // skipping to it.
  ASSERT_THAT(Popups(), IsEmpty());
  DoubleTap();
  game.Wait(0.5f);
  EXPECT_THAT(Popups(), ElementsAre("GeneralLayoutPopup"));
  game.Settle();
  EXPECT_THAT(Texts(), Contains("90").Times(2)) << "the reward panel and the popup";
  EXPECT_EQ(Player().coins, 5090);
}

INSTANTIATE_TEST_SUITE_P(DuringFireworksStarsAndBlast, SkippedBonusTest, testing::Values(1.2f, 3.2f, 5.f));

TEST_F(ClassicLevelTest, ThePreviewFollowsThePieceAndAMissCostsNoMove) {
  using enum CellHighlightType;
  Start({.rows = ".... .... ...b b...", .sequence = kThreeAcross});
  Touch(PointerInput::Kind::Down, Card());
  // Centred on column 2, the piece covers columns 1 to 3 and completes the row with the block in
  // column 0.
  Touch(PointerInput::Kind::Move, FingerFor({2, 0}));
  EXPECT_EQ(Cell({0, 0}).CurrentCellHighlightType(), MatchedRegularBlock);
  EXPECT_EQ(Cell({3, 0}).CurrentCellHighlightType(), BlockShadow);

  // One row up, column 3 is taken, so letting go here is a miss and the piece goes back to its
  // card.
  Touch(PointerInput::Kind::Move, FingerFor({2, 1}));
  Touch(PointerInput::Kind::Up, FingerFor({2, 1}));
  game.Settle();
  for (const auto& cell : InLevelScreen().GameBoard().BoardCells())
    EXPECT_EQ(cell->CurrentCellHighlightType(), None);
  EXPECT_EQ(MovesLeft(), 5);
  EXPECT_EQ(InLevelScreen().SpawnerManager().AvailableGamePiece()->GetNode().WorldPosition(), Card());

  Do({"place 0 3"});
  EXPECT_EQ(Board(), "bbb. .... ...b b...");
  EXPECT_EQ(MovesLeft(), 4);
}

TEST_F(ClassicLevelTest, OutOfMovesLosesALifeAndARetryStartsAfresh) {
  Start({.rows = "2... .... .... bbb.", .blocks = 9, .moves = 2});
  const Json atStart = Level();
  Do({"place 3 0", "place 1 1"});
  EXPECT_THAT(Texts(), Contains("Out of moves!"));
  Do({"tap Close", "tap Quit"});
  EXPECT_EQ(Player().lives, 4);

  Do({"tap Try Again"});
  // Compares the whole level state, so anything carried over from the lost try fails.
  EXPECT_EQ(Level(), atStart);
  Do({"place 3 0"});
  EXPECT_EQ(Level()["goals"]["Block"], 5);
  // Counted from the retry; 8 would mean that the first try's row was kept.
  EXPECT_EQ(BlocksCollected(), 4);
}

TEST_F(ClassicLevelTest, BoughtMovesGoOnAndTheLastOfferFiresItsStars) {
  Start({.rows = "........ ........ ........ ........ ........", .blocks = kUnreachable, .moves = 1});
  // The 16 blocks fill a 4 by 4 corner of a board 8 wide and 5 high, so no line completes. The
  // first move uses up the limit and each purchase adds 5 more, which puts the offers after
  // placements 1, 6, 11 and 16.
  for (int move = 0; move < 16; ++move) {
    Do({fmt::format("place {} {}", move % 4, move / 4)});
    if (move % 5 == 0) Do({"tap Action"});
  }
  EXPECT_EQ(MovesLeft(), 5);
  EXPECT_EQ(Player().coins, 5000 - 300 - 500 - 700 - 900);
  EXPECT_THAT(Reported("boosterActivated", "name"), ElementsAre("booster_3stars"));
}

TEST_F(ClassicLevelTest, PiecesThatFitNowhereAreDiscardedAndAFullBoardIsLost) {
  // Both lines through the free cell are blocked by a duck.
  Start({.rows = "dd .d 11", .blocks = kUnreachable, .sequence = kThreeAcross});
  // The three-wide piece cannot fit on a board two cells wide. It is dropped without costing a
  // move, and the level goes on to deal its single blocks.
  EXPECT_EQ(Level()["piece"]["id"], "0");
  EXPECT_EQ(MovesLeft(), 5);

  Do({"place 0 1"});
  EXPECT_THAT(Texts(), Contains(HasSubstr("Level Failed!")));
  EXPECT_EQ(MovesLeft(), 4);
  EXPECT_EQ(Player().lives, 4);
}

TEST_F(ClassicLevelTest, ABoardWithoutRoomIsLostAtOnceAlsoOnARetry) {
  Launch(kPlayerLevel, SketchedLevel{.rows = "11 11"});
  Do({"tap Play", "tap Try Again"});
  EXPECT_THAT(Popups(), ElementsAre("GeneralLayoutPopup"));
  // One life went on the first start and one on the retry.
  EXPECT_EQ(Player().lives, 3);
  Do({"tap Close"});
  EXPECT_EQ(Screen(), kHome);
}

TEST_F(ClassicLevelTest, FillersFillTheirCellsWithoutAMove) {
  Start({.rows = ".... .1.. .... ....", .blocks = kUnreachable});
  Do({"tap booster_rowfiller", "tap BoostersFade"});
  EXPECT_THAT(Level()["piece"]["content"], ElementsAre(",block,,"));

  Do({"use booster_filler 0 0"});
  EXPECT_EQ(Board(), ".... .1.. .... b...");
  Do({"use booster_rowfiller 3 2"});
  EXPECT_EQ(Board(), ".... .... .... b...");
  Do({"use booster_columnfiller 0 3"});
  EXPECT_EQ(Board(), ".... .... .... ....");
  // The row filler added 3 blocks beside the box. The column filler added 3 to the one already
  // there, and all 4 went.
  EXPECT_EQ(Level()["goals"]["Block"], kUnreachable - 3 - 4);
  EXPECT_EQ(MovesLeft(), 5);

  Do({"away 1", "settle"});
  // The row filler was armed twice but used once, so it ends with the same count as the others.
  for (const char* id : {"booster_filler", "booster_rowfiller", "booster_columnfiller"})
    EXPECT_EQ(Player().items[id], 2);
}

TEST_F(ClassicLevelTest, AFillerLetGoBeforeAnyPreviewFillsAndNothingStartsMeanwhile) {
  Start({.blocks = kUnreachable});
  Do({"tap booster_rowfiller"});
  // As on a window where the grab offset alone lifts it from its card onto the board.
  Touch(PointerInput::Kind::Down, Card());
  InLevelScreen().SpawnerManager().AvailableGamePiece()->GetNode().SetWorldPosition(
      Cell({1, 2}).CenterPosition());
  Touch(PointerInput::Kind::Up, Card());
  // Checked before the game settles, while the filler is still at work.
  EXPECT_FALSE(FindOnStage<GameManager>()->TakesInput());
  game.Settle();
  EXPECT_EQ(BlocksCollected(), 4);
}

TEST_F(ClassicLevelTest, ThreeStarsThatWinTheLevelArePaidFor) {
  Start({.rows = ".... .... .... b..."});
  Do({"use booster_3stars 0 0"});
  EXPECT_THAT(Texts(), Contains("You win:"));
  EXPECT_EQ(Player().items["booster_3stars"], 2);
}

TEST_F(ClassicLevelTest, AMissingBoosterIsOfferedAndArmedOnceBought) {
  Start({}, {"set item booster_filler 0"});
  // Closing the offer must leave the ordinary piece in place; buying arms the booster at once, for
  // 500 coins.
  Do({"tap booster_filler", "tap Close"});
  EXPECT_THAT(Level()["piece"]["content"], ElementsAre(",block,,"));
  Do({"tap booster_filler", "tap Action"});
  EXPECT_THAT(Level()["piece"]["content"], ElementsAre(",booster_filler,,"));
  EXPECT_EQ(Player().coins, 4500);
}

TEST_F(ClassicLevelTest, AStreakTurnsTheFirstThreeStarsIntoSupernovas) {
  // One id is spelled `Star` and still counts as a star. The fourth star stays as it is, since
  // three have changed already.
  Start({.sequence = R"([{"id": "8", "content": [",star,,", ",star,,", ",Star,,", ",star,,"]}])"},
        {"set stat win-streak 5"});
  EXPECT_THAT(Level()["piece"]["content"],
              ElementsAre(",supernova,,", ",supernova,,", ",supernova,,", ",star,,"));
}

TEST_F(ClassicLevelTest, ARefusedLevelFromLiveOperationsGivesWayToTheOneThatCameWithTheGame) {
  // The unknown piece id 99 makes this level unreadable.
  Start({.sequence = R"([{"id": "99", "content": [",block,,"]}])"});
  const std::string text = LevelData::ReadShippedTexts().at(kPlayerLevel - 1);
  const LevelData shipped = LevelData::Parse(text, GamePieceShapes::Load());
  EXPECT_EQ(MovesLeft(), shipped.SpawnerData.MoveLimit);
  // Without this, the check above could pass on the refused level if both had the same limit.
  EXPECT_NE(MovesLeft(), SketchedLevel{}.moves);
  EXPECT_THAT(game.Warnings(), Contains(HasSubstr("Level 14 from Quillet cannot be read")));
}

TEST_F(ClassicLevelTest, TheLeaguesChestHoldsClassicBoosters) {
  Do({"set level 16", "set tutorials done", "launch", "home", "tap Play", "tap Enter"});
  game.Await(GetSystem<EventLeaderboardService>().UpdateAsync("league_event", 900));
  // Copied before the league ends; comparing the full map afterwards also catches gains beyond the
  // four boosters.
  auto expected = game.Admin().Player().items;
  for (const char* id : {"booster_filler", "booster_3stars", "booster_rowfiller", "booster_columnfiller"})
    ++expected[id];
  Do({"away 604800", "home"});
  EXPECT_EQ(game.Admin().Player().items, expected);
}

TEST(ClassicOptionTest, SavesApartAndANormalStartBuildsNoneOfIt) {
  const TempDir folder;
  {
    Playtest classic({.game = {.dataDir = folder.Path(), .classic = true}});
    classic.Run("set level 7");
    classic.Run("launch");
    EXPECT_NE(FindOnStage<GameplayScreen>(), nullptr);
    // Before any level, with no use to send.
    classic.Run("away 60");
    EXPECT_THAT(classic.Errors(), IsEmpty());
  }
  // The classic game has ended by now, and this one starts on the same folder. Level 1 shows that
  // it did not pick up the classic player's level 7.
  Playtest jelly({.game = {.dataDir = folder.Path()}});
  jelly.Run("launch");
  // Inactive nodes are searched as well, so a hidden classic screen would be found.
  EXPECT_EQ(FindOnStage<GameplayScreen>(Search::IncludeInactive), nullptr);
  EXPECT_EQ(jelly.Admin().Player().level, 1);
  EXPECT_FALSE(jelly.Admin().Player().items.contains("booster_filler"));
}

}  // namespace
}  // namespace Tamsel::Classic
