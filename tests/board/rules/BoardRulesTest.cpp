/*
 * Tests the board's rules as plain data, with no scene. A sketch becomes a BoardState, one move of
 * BoardRules changes it in place, and the board and the report's Collected counts go back to text
 * for comparison. The last tests tie JellyBoardMatchChecker to the same rules: the cells it names
 * beforehand must be those that the move's report then reaches.
 */
#include "board/rules/moves/BoardRules.h"

#include <gmock/gmock.h>

#include "board/rules/matching/JellyBoardMatchChecker.h"
#include "support/BoardSketch.h"

namespace Tamsel {
namespace {

// Sketch rows are split by slashes, the top one first. A dot is an empty cell and one letter fills
// a cell; four letters give bottom left, bottom right, top left and top right, so RRGG is R below
// G. X is a robot, _Donut-3 an obstacle with three hits left, R_Cage-1 jelly in a cage that one
// hit breaks. Jelly counts blocks, not quadrants: two whole R blocks give Jelly=2.
struct DropCase {
  const char* what;
  const char* before;
  const char* piece;
  int column;
  const char* after;
  const char* collected;
};

void ExpectDrops(std::initializer_list<DropCase> cases) {
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    BoardState board = BoardSketch::Board(test.before);
    const MoveReport report = BoardRules::Drop(board, BoardSketch::Piece(test.piece), test.column);
    EXPECT_EQ(BoardSketch::Of(board), test.after);
    EXPECT_EQ(BoardSketch::Of(report.Collected), test.collected);
  }
}

// Survivors grow into the gap and may match again, even inside one cell. RGBR beside GGYY loses
// its G; the top right R grows down, touches the bottom left R, and both go: Jelly=4, with B
// filling the cell. Two like survivors on a diagonal cost one of them, hence 5 for the chequered
// cell and 4 for the unlike one.
TEST(BoardRules, MatchesAndRegrows) {
  ExpectDrops({
      {"whole blocks", "R .", "R", 1, ". .", "Jelly=2"},
      {"halves that do not touch", ". / RRGG", "R", 0, "R / RRGG", ""},
      {"halves that touch", ". / GGRR", "RRBB", 0, "B / G", "Jelly=2"},
      {"vertical growth comes first", "RGBY .", "PPYY", 1, "RGBG P", "Jelly=2"},
      {"a half cannot take one quadrant", "RRBY .", "PPYY", 1, "RRBB P", "Jelly=2"},
      {"quarters grow down into a lost half", "RRGB .", "RRYY", 1, "GBGB Y", "Jelly=2"},
      {"quarters grow sideways into a lost half", "GRBR .", "R", 1, "GGBB .", "Jelly=2"},
      {"regrowth makes three of a colour", "RGBR .", "GGYY", 1, "B Y", "Jelly=4"},
      {"a cascade through a fall", ". . / G . / R .", "RRGG", 1, ". . / . . / . .", "Jelly=4"},
      {"a chequered cell loses a third quadrant", "RRYY RGGR .", "BBRR", 2, "Y G B", "Jelly=5"},
      {"unlike survivors both grow", "RRYY RGPR .", "BBRR", 2, "Y PGPG B", "Jelly=4"},
  });
}

// After a match, a robot goes if no jelly is left in its cell. XRXR loses R, so X is collected;
// XRGR keeps its G, so X merely widens to XXGG.
TEST(BoardRules, CollectsRobotsThatAreLeftAlone) {
  ExpectDrops({
      {"robots do not match", "X .", "X", 1, "X X", ""},
      {"alone after regrowth", "XRXR .", "R", 1, ". .", "Robot=1 Jelly=2"},
      {"not while jelly is left", "XRGR .", "R", 1, "XXGG .", "Jelly=2"},
      {"two on a diagonal", "RRYY RXXR .", "BBRR", 2, "Y . B", "Robot=2 Jelly=4"},
      {"freed from a cage", "X_Cage-1 R .", "R", 2, ". . .", "Robot=1 Jelly=2 Cage=1"},
  });
}

// Hits are counted by neighbouring cells, not quadrants: two cells take _Button-3 to 1, one cell
// takes _Donut-3 to 2. In the last case three R blocks break the cage and hit the button, then
// both G blocks fall, match beside it and hit it again: 5, 4, 3.
TEST(BoardRules, HitsObstaclesOncePerTouchingCell) {
  ExpectDrops({
      {"two quadrants of one cell", "_Donut-3 R .", "R", 2, "_Donut-2 . .", "Jelly=2"},
      {"only the outer sides hit", "_Donut-3 GRGR .", "R", 2, "_Donut-3 G .", "Jelly=2"},
      {"two cells", "R . / _Button-3 R", "R", 1, ". . / _Button-1 .", "Jelly=3"},
      {"one goal however many hits", "R . / _Chocolate-1 R", "R", 1, ". . / . .", "Jelly=3 Chocolate=1"},
      {"a polaroid takes one hit a pass", "R . / _Polaroid-9 R", "R", 1, ". . / _Polaroid-2 .",
       "Jelly=3 Polaroid=1"},
      {"caged jelly does not match", "R_Cage-1 .", "R", 1, "R_Cage-1 R", ""},
      {"freed jelly does", "G_Cage-1 RGRG . / R R _Button-5", "B", 2, ". . B / . . _Button-3",
       "Jelly=5 Cage=1"},
  });
}

// A drop without a match lets nothing fall, so a floating G stays. A button holds its place even
// when hit, but a cage falls after its first hit though not yet broken, as B_Cage-2 does on
// becoming B_Cage-1.
TEST(BoardRules, FixedObstaclesHoldUpWhatIsOnThem) {
  ExpectDrops({
      {"a piece never reaches the gap", ". / _Button-1 / .", "R", 0, "R / _Button-1 / .", ""},
      {"nothing falls without a match", "G . / . .", "R", 1, "G . / . R", ""},
      {"a button stays when hit", "G . / _Button-2 . / R .", "R", 1, "G . / _Button-1 . / . .", "Jelly=2"},
      {"a cage comes loose when hit", "G . / B_Cage-2 . / R .", "R", 1, ". . / G . / B_Cage-1 .", "Jelly=2"},
      {"an unhit cage stays", "B_Cage-2 . / G . / R .", "R", 1, "B_Cage-2 . / . . / G .", "Jelly=2"},
  });
}

// A booster already on the board goes before the dropped one: with bombs in columns 0 and 3, the
// first takes R and the second stays for later.
TEST(BoardRules, FiresDroppedBoosters) {
  ExpectDrops({
      {"a bomb hits no further than its ring", "G . B_Cage-2 Y / R XXPP _Donut-1 _Donut-1", "bomb", 1,
       ". . . Y / . . B_Cage-1 _Donut-1", "Robot=1 Jelly=3 Donut=1"},
      {"one booster a move", "bomb R G .", "bomb", 3, ". . G bomb", "Jelly=1"},
      {"a bomb sets off fireworks", "_Button-2 G Y P fireworks .", "bomb", 5, "_Button-1 . . P . .",
       "Jelly=2"},
      {"a picker takes the blocks it touches", "_Donut-2 GRBY . _Button-2", "picker", 2,
       "_Donut-2 GGBB . _Button-1", "Jelly=2"},
      {"a picker frees a whole robot only", "X . XGXG", "picker", 1, ". . XGXG", "Robot=1"},
  });
}

TEST(BoardRules, AppliesTools) {
  const struct {
    const char* before;
    // Hammer acts on the tapped cell, Glove on its row, Drill on its column. A hammer removes a
    // bomb or fireworks without setting them off, but a glove sets off the picker in its row, so
    // the two together take _Donut-3 to 1.
    Booster booster;
    // Column, then row counted up from the bottom, so {0, 0} is in the last row of the sketch.
    Vec2Int cell;
    const char* after;
    const char* collected;
    bool hadEffect = true;
  } cases[] = {
      {"R .", Booster::Hammer, {1, 0}, "R .", "", false},
      {"G / R_Cage-1", Booster::Hammer, {0, 0}, "G / R", "Cage=1"},
      {"G . / RBYX _Donut-1", Booster::Hammer, {0, 0}, ". . / G _Donut-1", "Robot=1 Jelly=3"},
      {"G / fireworks", Booster::Hammer, {0, 0}, ". / G", ""},
      {"bomb R", Booster::Hammer, {0, 0}, ". R", ""},
      {"bomb .", Booster::Glove, {1, 0}, "bomb .", "", false},
      {"Y . . / R _Donut-2 GGBB", Booster::Glove, {2, 0}, ". . . / Y _Donut-1 .", "Jelly=3"},
      {"picker _Donut-3", Booster::Glove, {0, 0}, ". _Donut-1", ""},
      {"R G / _Button-2 B", Booster::Drill, {0, 1}, ". G / _Button-1 B", "Jelly=1"},
      {"fireworks .", Booster::Fireworks, {0, 0}, ". .", ""},
      {"Y P . / fireworks _Donut-2 R", Booster::Fireworks, {0, 0}, ". P . / . _Donut-1 .", "Jelly=2"},
      // The rockets keep the targets they had at the tap, and hit what the glove has left of them.
      {". . . Y / R_Cage-1 _Donut-3 fireworks G",
       Booster::Glove,
       {0, 0},
       ". . . . / . _Donut-1 . Y",
       "Jelly=2 Cage=1"},
      {"fireworks fireworks . / R_Cage-1 _Donut-3 XXGG",
       Booster::Glove,
       {2, 1},
       ". . . / R _Donut-1 .",
       "Robot=1 Jelly=1 Cage=1"},
      // A breaking cage takes the second rocket too, but a finished treat lets it through.
      {"fireworks fireworks . / R_Donut-1 G_Donut-2 .",
       Booster::Glove,
       {2, 1},
       ". . . / . G .",
       "Jelly=1 Donut=2"},
      {"R_Donut-0", Booster::Hammer, {0, 0}, "R", "Donut=1"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.before);
    BoardState board = BoardSketch::Board(test.before);
    const MoveReport report = BoardRules::UseBooster(board, test.booster, test.cell);
    EXPECT_EQ(BoardSketch::Of(board), test.after);
    EXPECT_EQ(BoardSketch::Of(report.Collected), test.collected);
    EXPECT_EQ(report.HadEffect(), test.hadEffect);
  }
}

TEST(BoardRules, BroomTakesAllButPolaroidsFromTheTopRows) {
  BoardState board = BoardSketch::Board("RRXX_Cage-3 fireworks X / _Polaroid-1 _Button-2 G / B Y P");
  // Remaining hits do not matter to the broom: the cage with three left goes along with its R and
  // X. The swept fireworks do not fire, as the untouched bottom row shows.
  const MoveReport report = BoardRules::UseBroom(board);
  EXPECT_EQ(BoardSketch::Of(board), ". . . / _Polaroid-3 . . / B Y P");
  EXPECT_EQ(BoardSketch::Of(report.Collected), "Robot=2 Jelly=2 Button=1 Cage=1 Polaroid=1");
  EXPECT_EQ(BoardRules::UseBooster(board, Booster::Hammer, {0, 1}).Collected[JellyTargetTypes::Polaroid], 1);

  BoardState oneRow = BoardSketch::Board("R G");
  EXPECT_EQ(BoardSketch::Of(BoardRules::UseBroom(oneRow).Collected), "Jelly=2");
}

TEST(BoardRules, FullColumnTakesOnlyAPieceThatMergesAway) {
  // Piece, top cell of the column, and whether the piece can vanish there. RGYY on YYRG does: R
  // and G match, then the Y halves meet and go. On YYRB just R matches, and the rest of the piece
  // has no cell to stay in.
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"R", "GGRR", true},     {"RRGG", "R", true},    {"RRGG", "GGRR", true},   {"RRBB", "GGRR", false},
      {"G", "R", false},       {"bomb", "R", false},   {"R", "R_Cage-1", false}, {"RRXX", "XXRR", false},
      {"RGYY", "YYRB", false}, {"RGYY", "YYRG", true}, {"RBYY", "YYGB", false},
  };
  for (const auto& [piece, top, takes] : cases) {
    const BoardState board = BoardSketch::Board(top);
    EXPECT_EQ(BoardRules::CanDrop(board, BoardSketch::Piece(piece), 0, true), takes)
        << piece << " on " << top;
    // With the last argument false, a full column refuses even pieces that would merge away.
    EXPECT_FALSE(BoardRules::CanDrop(board, BoardSketch::Piece(piece), 0, false));
  }
  ExpectDrops({
      {"the piece merges away", "GGRR _Donut-2", "R", 0, "G _Donut-1", "Jelly=2"},
      {"its rest drops into the freed cell", "R / B", "RRGG", 0, "G / B", "Jelly=2"},
  });

  // Drop runs even where the piece cannot vanish: R goes, but P and O are left above the board.
  BoardState board = BoardSketch::Board("GYRB");
  EXPECT_TRUE(BoardRules::Drop(board, BoardSketch::Piece("RPOO"), 0).Overflowed);
}

TEST(BoardRules, ShuffleMovesEveryCellOfFreeJelly) {
  RandomSource random(1);
  for (int round = 0; round < 20; ++round) {
    // R, G, Y and P are free to move; the fireworks, the caged B and the gaps are not. No two
    // filled cells are alike, so a moved cell shows as a difference.
    const BoardState before = BoardSketch::Board("R . fireworks . / G B_Cage-1 Y P");
    BoardState board = before;
    ASSERT_TRUE(BoardRules::Shuffle(board, random).HadEffect());
    EXPECT_TRUE(std::ranges::is_permutation(board, before));
    for (const Vec2Int at : board.Coordinates())
      EXPECT_EQ(board[at] != before[at], before.FreeJellyAt(at) != nullptr);
    // One cycle through all four cells, never two swaps.
    const MoveReport report = BoardRules::Shuffle(board, random);
    const auto& moves = std::get<ShuffleStep>(report.Steps[0]).Moves;
    ASSERT_EQ(moves.size(), 4u);
    Vec2Int at = moves[0].From;
    // Following From to To must return to the start at the fourth hop and no sooner; two swaps
    // would be back at the second.
    for (int hop = 1; hop <= 4; ++hop) {
      at = std::ranges::find(moves, at, &ContainerMove::From)->To;
      EXPECT_EQ(at == moves[0].From, hop == 4);
    }
  }
  BoardState lone = BoardSketch::Board("R _Donut-1");
  EXPECT_FALSE(BoardRules::Shuffle(lone, random).HadEffect());
}

/// The cells that the orders of a booster's own waves reached, before the board settles.
std::vector<Vec2Int> CellsActedOn(const MoveReport& report) {
  std::vector<Vec2Int> cells;
  // Later steps are falls and cascades, whose cells the booster itself did not reach.
  for (size_t i = 0; i < report.SettlingStart; ++i) {
    const auto* step = std::get_if<CollectStep>(&report.Steps[i]);
    if (!step) continue;
    for (const ContainerCollection& each : step->Collections) {
      // A cell can appear in several orders, and the matcher that compares the lists counts
      // duplicates.
      if (std::ranges::find(cells, each.Cell) == cells.end()) cells.push_back(each.Cell);
    }
  }
  return cells;
}

// A tutorial lights up a booster's cells before the player uses it there.
TEST(JellyBoardMatchChecker, GivesTheCellsThatABoosterActsOn) {
  constexpr char kBoard[] = "G . Y _Donut-1 / R_Cage-1 . RRGG B / _Button-2 Y . RGBY";
  const struct {
    Booster booster;
    const char* board;
    Vec2Int cell;
  } cases[] = {
      {Booster::Hammer, kBoard, {0, 1}},
      {Booster::Hammer, kBoard, {1, 1}},
      {Booster::Hammer, kBoard, {0, 0}},
      {Booster::Glove, kBoard, {2, 1}},
      {Booster::Glove, kBoard, {1, 2}},
      {Booster::Drill, kBoard, {3, 0}},
      {Booster::Drill, kBoard, {1, 2}},
      {Booster::Broom, kBoard, {0, 0}},
      {Booster::Bomb, "G . Y / R bomb . / Y _Button-2 RRGG / B B B", {1, 2}},
      {Booster::Fireworks, "G . Y / R fireworks . / Y _Button-2 RRGG", {1, 1}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << test.board << " at " << test.cell.x << " " << test.cell.y);
    BoardState board = BoardSketch::Board(test.board);
    // Must come before UseBooster, which changes this same board.
    const auto cells = JellyBoardMatchChecker::GetBoosterCells(board, test.booster, test.cell);
    EXPECT_THAT(cells, testing::UnorderedElementsAreArray(
                           CellsActedOn(BoardRules::UseBooster(board, test.booster, test.cell))));
  }

  BoardState board = BoardSketch::Board(kBoard);
  // Columns run from 0 to 3, so column 4 is off the board.
  EXPECT_THAT(JellyBoardMatchChecker::GetBoosterCells(board, Booster::Drill, {4, 0}), testing::IsEmpty());
  // Obstacles are named too, three filled cells in each of three rows, although a shuffle moves
  // free jelly alone.
  const auto cells = JellyBoardMatchChecker::GetBoosterCells(board, Booster::Shuffle, {0, 0});
  EXPECT_EQ(cells.size(), 9u) << "every cell that holds something";
  EXPECT_FALSE(BoardRules::UseBooster(board, Booster::Shuffle, {0, 0}).HadEffect()) << "it collects nothing";
  RandomSource random(1);
  const MoveReport shuffle = BoardRules::Shuffle(board, random);
  for (const ContainerMove& move : std::get<ShuffleStep>(shuffle.Steps[0]).Moves)
    EXPECT_NE(std::ranges::find(cells, move.From), cells.end());
}

TEST(JellyBoardMatchChecker, AimsBlocksAtTheMiddleOfTheirMatch) {
  // The middle is weighted by quadrants, taken at their cells: four at x = 0 and two at x = 1 give
  // 2/6 = 1/3. So the whole block heads 1/3 to the right, and the half 2/3 to the left.
  const auto matches = JellyBoardMatchChecker::GetMatchData(BoardSketch::Board("R RGRG")).DistinctMatches;
  ASSERT_EQ(matches.size(), 2u);
  EXPECT_NEAR(matches[0].Entries[0].MatchDirection.x, 1.f / 3, 1e-5);
  EXPECT_NEAR(matches[1].Entries[0].MatchDirection.x, -2.f / 3, 1e-5);
}

}  // namespace
}  // namespace Tamsel
