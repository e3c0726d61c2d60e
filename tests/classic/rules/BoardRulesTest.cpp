/*
 * Checks the rules that read a classic board without playing it: what a cell takes, which lines
 * are full, what they hit, what the win bonus collects, where pieces fit and how the outline runs.
 * Boards are sketched as text, with the top row first, while y counts from the bottom row. The
 * line checker finds the full lines, and the hit rules turn them into hits for each item, so a
 * wrong line also shows up as wrong hits.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "classic/CellSketch.h"
#include "classic/rules/BoardQueries.h"
#include "classic/rules/HitRules.h"

namespace Tamsel::Classic {
namespace {

// A cell lists its layers from the bottom up, split by commas: grass, then the main item, and a
// curtain in the last. C is thus a block under a curtain, and Y a crayon that also covers the two
// cells to its right.
const Legend kLegend{{'C', ",block,,curtain_3"}, {'Y', ",crayon_1:0_2,,"}};

// Writes each line in brackets with a cell as x and y, so [01 11] is the upper row of a 2 by 2
// board. This is readable only while both stay below 10.
std::string Text(const std::vector<Line>& lines) {
  std::string text;
  for (const Line& line : lines) {
    text += '[';
    for (const Vec2Int cell : line)
      text += fmt::format("{}{}{}", text.back() == '[' ? "" : " ", cell.x, cell.y);
    text += ']';
  }
  return text;
}

TEST(ClassicCellState, LayersDecideWhatACellIsGoodFor) {
  const struct {
    const char* board;
    bool placeable, matchable, regular;
  } cases[] = {
      {".", true, false, false}, {"g", true, false, false},  {"G", false, true, true},
      {"2", false, true, false}, {"c", false, false, false}, {".. C.", false, false, false},
  };
  for (const auto& [sketch, placeable, matchable, regular] : cases) {
    SCOPED_TRACE(sketch);
    BoardCellState cell = *SketchStates(sketch, kLegend)[{0, 0}];
    EXPECT_EQ(std::tuple(cell.IsPlaceable(), cell.IsMatchable(), cell.HasRegularLayer()),
              std::tuple(placeable, matchable, regular));
    // An inaccessible cell is good for nothing, whatever its layers hold.
    cell.SetAccessibility(false);
    EXPECT_FALSE(cell.IsPlaceable() || cell.IsMatchable());
  }
}

TEST(ClassicCellState, ACopyHasItsOwnRecordsAndALayerIsHeldOnce) {
  const CellStateGrid board = SketchStates("3");
  CellStateGrid trial = board;
  // A hit on the copy must leave the original alone, or trying out a move would change the real
  // board: the sketches end as 3 and 2.
  --trial[{0, 0}]->Layer(kMainLayer)->HitsLeft;
  EXPECT_THROW((trial[{0, 0}]->AddLayerData(BoardItemData::SimulatedBlock())), InvalidOperationError);
  EXPECT_EQ(Sketch(board) + Sketch(trial), "32");
}

TEST(ClassicLines, HolesSplitLinesAndEachNeedsARegularItem) {
  // Rows come before columns, and a hole ends a line, so b#b gives two lines of one cell. Boxes
  // can be part of a line, but 121 is none, since it has no regular item. A curtain, a duck or a
  // covered block breaks the line.
  const std::pair<const char*, const char*> cases[] = {
      {"... b2s", "[00 10 20]"},
      {"... b.b", ""},
      {"... 121", ""},
      {"... bcb", ""},
      {"... bdb", ""},
      {"... bCb", ""},
      {".... b#b.", "[00]"},
      {"... b#b", "[00][20]"},
      {"b. #. .. b.", "[03]"},
      {"bb b.", "[01 11][00 01]"},
      {"bb 1b", "[00 10][01 11][00 01][10 11]"},
  };
  for (const auto& [sketch, lines] : cases) {
    EXPECT_EQ(Text(BoardMatchChecker::GetMatchData(SketchStates(sketch, kLegend)).AllMatchedLines()), lines)
        << sketch;
  }
  // The corner 01 lies on both lines but is listed only with the first, so going through these
  // cells meets it once.
  EXPECT_EQ(Text(BoardMatchChecker::GetMatchData(SketchStates("bb b.")).DistinctCells()), "[01 11][00]");
}

TEST(ClassicHits, LinesGrassAndLandedDucks) {
  // An id is 100 for a main item or 0 for grass, plus 10 times x, plus y. The box at 00 lies on a
  // full row and a full column: with 3 hits left it takes 2, with 1 left only 1. The crayon takes
  // one hit for its three cells. Grass is hit under a block but not under a box. Of three ducks
  // only the one at 02 has landed, with nothing but holes below it.
  const std::pair<const char*, std::string> cases[] = {
      {"b. 3b", "100x2 110x1 101x1 "},       {"b. 1b", "100x1 110x1 101x1 "}, {".... Y..b", "100x1 130x1 "},
      {"... GbX", "100x1 110x1 120x1 0x1 "}, {"d.d #d. #..", "102x1 "},
  };
  Legend legend = kLegend;
  legend['X'] = "grass,box_0,,";
  for (const auto& [sketch, expected] : cases) {
    const CellStateGrid board = SketchStates(sketch, legend);
    std::string hits;
    for (const auto [id, count] : GetItemHits(board, BoardMatchChecker::GetMatchData(board)))
      hits += fmt::format("{}x{} ", id, count);
    EXPECT_EQ(hits, expected) << sketch;
  }
}

TEST(ClassicHits, TheWinBonusTakesEveryRegularItemAndABlockForEachMoveThatHasAFreeCell) {
  // In the first case the block and one more for each of 2 moves make 3. In the second, 9 moves
  // find only 4 free cells, which with the block on grass make 5. With no moves left nothing is
  // collected, not even what lies on the board.
  const struct {
    const char* board;
    int movesLeft;
    const char* collected;
  } cases[] = {
      {"bsn ...", 2, "Block 3, Star 1, Supernova 1"},
      // A block on grass counts; a box, a vase and a duck stay; grass takes a block.
      {"G2.. vdg.", 9, "Block 5"},
      // The curtain covers the whole board.
      {".. C.", 4, ""},
      {"b#b b#b", 3, "Block 4"},
      {"bs ..", 0, ""},
      {"## #b", -1, ""},
  };
  for (const auto& [sketch, movesLeft, expected] : cases) {
    std::string collected;
    for (const auto [type, count] : GetItemsCollectedByWinBonus(SketchStates(sketch, kLegend), movesLeft))
      collected += fmt::format("{}{} {}", collected.empty() ? "" : ", ", ToString(type), count);
    EXPECT_EQ(collected, expected) << sketch << " with " << movesLeft << " moves left";
  }
}

TEST(ClassicQueries, PiecesFitOnlyOnFreeCells) {
  const GamePieceShapeData hook{"hook", {{1, 0}, {0, 1}, {1, 1}}};
  const CellStateGrid board = SketchStates("b.g b#. ..b");
  // The hook has no block at its own origin, so the hole at 11 does not matter; its cells 21, 12
  // and 22 are free, the last one being grass.
  EXPECT_EQ(Text({*GetFootprint(board, hook, {1, 1})}), "[21 12 22]");
  EXPECT_FALSE(GetFootprint(board, hook, {0, 0}));
  EXPECT_FALSE(GetFootprint(board, hook, {2, 1}));
  EXPECT_TRUE(FitsAnywhere(board, hook));
  EXPECT_FALSE(FitsAnywhere(SketchStates("b.. b#1 ..b"), hook));

  // A line booster fills the free cells of its row or column, even when aimed at a block, and goes
  // on beyond a hole. The plain filler is not a line booster and gets no cells here.
  EXPECT_EQ(Text({*GetCoordinatesAffectedByLineBooster(board, "booster_rowfiller", {0, 2})}), "[12 22]");
  EXPECT_EQ(Text({*GetCoordinatesAffectedByLineBooster(board, "booster_columnfiller", {1, 2})}), "[10 12]");
  EXPECT_FALSE(GetCoordinatesAffectedByLineBooster(board, "booster_filler", {1, 2}));
}

TEST(ClassicQueries, TheOutlineFollowsHoles) {
  using enum BorderPiece::Shape;
  const CellStateGrid board = SketchStates(".# ..");
  // The hole lies diagonally above this cell, which makes the inner corner. The two sides on the
  // edge of the board meet in the outer corner.
  EXPECT_THAT(GetBorderPieces(board, {0, 0}),
              testing::ElementsAre(BorderPiece{InnerCorner, 0}, BorderPiece{Side, 2},
                                   BorderPiece{OuterCorner, 2}, BorderPiece{Side, 3}));
  EXPECT_THAT(GetBorderPieces(board, {1, 1}), testing::IsEmpty());
}

}  // namespace
}  // namespace Tamsel::Classic
