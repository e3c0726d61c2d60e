/*
 * Plays out moves on a live classic board and checks what remains, what was counted and when
 * things happen. The table's cases are loaded from a sketch, settled to the end and compared as
 * text. The tests after it look at what a final picture cannot show, such as combos, timing,
 * cancellation and goals without a target.
 */
#include <gmock/gmock.h>

#include "classic/BoardScene.h"

namespace Tamsel::Classic {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One move to settle. `collected` has the form of `BoardScene::Tally`, so its entries follow the
// order of the item types. `movesLeft` matters to rules such as oysters opening for the last move.
struct Move {
  const char* name;
  const char* before;
  const char* after;
  const char* collected;
  Legend legend = {};
  int movesLeft = 9;
};

const Legend kCrayon{{'Y', ",crayon_1:0_2,,"}};
const Legend kMail{{'M', ",mail_3,,"}};

// In the first case the left column and the middle row are both full. The box with 3 hits lies in
// both and drops to 1, the box with 1 hit breaks, and the three blocks go.
const Move kMoves[] = {
    {"CrossingLinesHitABoxTwice", "b.. 3b1 b..", "... 1.. ...", "Block 3, Box 1"},
    {"GrassGoesWithItsBlockButNotWithABox",
     ".. GX",
     ".. .g",
     "Block 1, Grass 1, Box 1",
     {{'X', "grass,box_0,,"}}},
    {"ACrayonLosesOneCellToTwoLines", "b... Y..b", ".... yy..", "Block 2", kCrayon},
    {"AShortCrayonBreaks", "... Y.b", "... ...", "Block 1, Crayon 1", {{'Y', ",crayon_1:0_1,,"}}},
    {"AJarGivesOneJamForEachLine", "... ..b j.b", "... jj. jj.", "Block 2, Jar 2"},
    {"AnEmptyJarLeaves", "bb. ..b j.b", "... ... ...", "Block 4, Jar 4"},
    {"MailboxesShareTheirLetters", "bb. MMb", "... mm.", "Block 3, Mail 3", kMail},
    {"AVaseSpreadsGrassExceptUnderMailboxes", "#... bvMb g...", "#gg. ggm. ggg.",
     "Block 2, Mail 1, GrassVase 1", kMail},
    {"AnOpenOysterIsTakenAndTheOthersTurn", "co. ... obb", "oc. ... ...", "Block 2, Oyster 1"},
    {"AnOysterThatOpensCompletesItsLine", ".. cb", ".. ..", "Block 1, Oyster 1"},
    {"OystersOpenForTheLastMove", "oc ..", "oo ..", "", {}, 1},
    {"ADuckFallsPastHolesOntoWhatStopsIt", "d. #. .. 1.", ".. #. d. 1.", ""},
    {"ADuckLeavesFromTheLowestCell", "d. bb ##", ".. .. ##", "Block 2, Duck 1"},
    {"NothingActsUnderACover", "... X.. ...", "CC. CC. ...", "", {{'X', ",duck,,curtain_5"}}},
    {"CoversAreChargedInTheirOrder",
     "..... A.B.. ..... bbb#.",
     "CC... CC... ..... ...#.",
     "Block 3, Curtain 1",
     {{'A', ",,,curtain_2_2"}, {'B', ",,,curtain_2_1"}}},
    {"ADrillThatIsNotFullStays", "D.b. .... bb#.", "DDb. .... ..#.", "Block 2", {{'D', ",,,drill_1:0_3"}}},
    {"ADrillTakesEverythingButDucksAndCovers",
     "......... D.3cGMdC. ......1.. b#.......",
     ".......CC .....mdCC ......1.. .#.......",
     "Block 2, Grass 1, Box 1, Mail 1, Oyster 1, Drill 1",
     {{'D', ",,,drill_1:0_1"}, {'M', ",mail_3,,"}, {'C', ",block,,curtain_9_2"}}},
    {"CrossingDrillsTakeAnItemOnce",
     "D.b. .... ..E. #bb#",
     ".... .... .... #..#",
     "Block 3, Drill 2",
     {{'D', ",,,drill_1:0_1"}, {'E', ",,,drill_0:1_1"}}},
    {"CrossingDrillsBreakACrayonOnce",
     "..... D.Y.. ..... ..E.. #bb##",
     "..... ..... ..... ..... #..##",
     "Block 2, Crayon 1, Drill 2",
     {{'D', ",,,drill_1:0_1"}, {'E', ",,,drill_0:1_1"}, {'Y', ",crayon_1:0_2,,"}}},
    {"OverlappingPassesFinishACoverTogether",
     "D.bb. D.bb. ..... C.... bb###",
     "..... ..... ..... ..... ..###",
     "Block 6, Drill 3",
     {{'D', ",,,drill_1:0_1"}, {'C', ",,,drill_1:0_3_2"}}},
    {"ADrillAtTheEdgeBoresItsOwnCellsAndLeaves",
     "D. .. bb",
     ".. .. ..",
     "Block 2, Drill 1",
     {{'D', ",,,drill_1:0_1"}}},
    {"TwoStarsMakeFourBlocksThatRefillTheirRow", ".... .... .... ssbb", ".... .... .... ....",
     "Block 6, Star 2"},
    {"ALoneStarMakesOneBlock", "... ... sbb", "... ... ..b", "Block 2, Star 1"},
    {"ALoneSupernovaMakesAStar", "... ... nbb", "... ... ..s", "Block 2, Supernova 1"},
};

class ClassicMove : public testing::TestWithParam<Move>, public BoardScene {};

TEST_P(ClassicMove, Settles) {
  const Move& move = GetParam();
  Load(move.before, move.legend);
  Await(Settle(move.movesLeft));
  EXPECT_EQ(Picture(), move.after);
  EXPECT_EQ(Tally(), move.collected);

  // After one more step there must be as many item nodes as placed items, so a collected item that
  // leaves its node behind fails here.
  Step();
  EXPECT_EQ(board.GetNode().At("Items").ChildCount(), board.PlacedBoardItems().size());
  for (const auto& cell : board.BoardCells()) EXPECT_TRUE(!cell->IsActive() || cell->State()->IsAccessible);
  EXPECT_THAT(log.errors, IsEmpty());
}

// The case name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(, ClassicMove, testing::ValuesIn(kMoves),
                         [](const auto& info) { return info.param.name; });

struct ClassicCollector : testing::Test, BoardScene {
  long Count(char letter) const { return std::ranges::count(Picture(), letter); }
};

// Alone, a star leaves one block and a supernova one star, as the table's last cases show. Cleared
// together they leave double that: four items, one of them a star.
TEST_F(ClassicCollector, StarsClearedTogetherDouble) {
  Load("..... ..... ..... ..... ..... snbbb");
  Await(Settle());
  EXPECT_EQ(std::pair(Count('s'), Count('b')), std::pair(1L, 3L));
  EXPECT_THAT(screen.combos, ElementsAre(2));
}

// The full bottom row sets off both drills, and each pass takes a star. Two blocks must appear; if
// both stars chose one cell, the second could not be placed there.
TEST_F(ClassicCollector, StarsOfOverlappingPassesChooseDifferentCells) {
  Load("D.s. D.s. .... .... .... bbbb", {{'D', ",,,drill_1:0_1"}});
  Await(Settle());
  EXPECT_EQ(Count('b'), 2);
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(ClassicCollector, AStarWithNoFreeCellIsLost) {
  Load("11");
  animations.AddStar({});
  Await(collector.StarsCollectionSequence(1, 0, board.BoardCellsState(), false));
  EXPECT_EQ(Picture(), "11");
}

TEST_F(ClassicCollector, ItemsWithoutAGoalAreCollectedWithoutAFlight) {
  screen.hasGoals = false;
  Load("d.. oMb", kMail);
  Await(Settle());
  EXPECT_EQ(Tally(), "Block 1, Mail 1, Oyster 1, Duck 1");
}

TEST_F(ClassicCollector, TheLastLetterIsAwaited) {
  Load("b. Mb", {{'M', ",mail_2,,"}});
  board.Cell({1, 1}).PlaceBoardItem("mail_1");
  Await(Settle());
  // Read straight after the move ends, so a letter still in flight at that point would be missing.
  EXPECT_EQ(Tally(), "Block 2, Mail 1");
}

TEST_F(ClassicCollector, ALineBreaksOutwardFromTheLastPlacement) {
  Load("......... bbbbbbb.b");
  board.Cell({7, 0}).PlaceBoardItem("block");
  // A handle tests false once its item is destroyed, so it can be asked about items that the move
  // removes.
  const Handle<BoardItem> placed = TopItem({7, 0}), far = TopItem({0, 0});
  const Task<> move = Settle();
  // The state is emptied as the move starts; the items break later, from column 7 outward.
  EXPECT_EQ(Count('b'), 0);
  RunFor(0.3f);
  EXPECT_TRUE(!placed && far);
  RunFor(0.35f);
  EXPECT_TRUE(!far && move.IsDone());
}

TEST_F(ClassicCollector, ClearingTheBoardAtAnyMomentCancelsTheMoveQuietly) {
  // The moments fall at different points of the move. The run after each cancellation gives
  // leftover work time to touch a destroyed item and log an error.
  for (const float seconds : {0.1f, 0.8f, 1.5f, 2.4f}) {
    Load("d..... D.2s.. ...... ...... svMobs", {{'D', ",,,drill_1:0_2"}, {'M', ",mail_3,,"}});
    const Task<> move = Settle();
    RunFor(seconds);
    board.ClearBoard();
    EXPECT_THROW(Await(move), OperationCancelled);
    RunFor(1.5f);
  }
  EXPECT_THAT(log.errors, IsEmpty());
}

}  // namespace
}  // namespace Tamsel::Classic
