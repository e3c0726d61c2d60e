/*
 * Checks which cells the assistant picks for blocks with stars. It is built from weights, the
 * goals and a board, and returns the cells in the order it chooses them, each choice taking
 * account of the ones before. The random placement beside it needs neither goals nor weights, only
 * the free cells and a random source.
 */
#include "classic/rules/GameBoardUtility.h"

#include <gmock/gmock.h>

#include "classic/CellSketch.h"

namespace Tamsel::Classic {
namespace {

using enum BoardItemType;

// The three kinds of goal weigh the same, so that a case is decided by the layout of its board and
// not by the kind of goal.
const StarTargetWeights kWeights{.TargetWeights = {{Box, 10}, {Grass, 10}, {Duck, 10}},
                                 .DefaultTargetWeight = 20,
                                 .MatchableScore = 1,
                                 .StarBlockWeight = 1,
                                 .PlaceableCellsWeight = 1,
                                 .PotentialMatchWeight = 100};

// Cells count from the bottom left. In the case where completing a line beats more goals, 3,0 is
// the last gap of a row with one box, while the row with three boxes has two gaps. In the last
// case the first star fills the top row, so its two boxes no longer attract the second, which goes
// next to the box at the bottom.
TEST(StarAssistant, ChoosesTheCellsThatServeTheOpenGoals) {
  const struct {
    const char* why;
    const char* board;
    Target goal;
    int count;
    std::vector<Vec2Int> cells;
  } cases[] = {
      {"a tie goes to the last column", ".. ..", {Box, 1}, 1, {{1, 0}}},
      {"no more than there are free cells", "1. 11", {Box, 1}, 3, {{1, 1}}},
      {"a full board", "11", {Box, 1}, 2, {}},
      {"the line with the goal", "bbb. .... .... 1...", {Box, 1}, 1, {{0, 1}}},
      {"a completed goal counts for nothing", "bbb. .... .... 1...", {Box, 0}, 1, {{3, 3}}},
      {"a line it can complete beats more goals", "111.. ..... ..... ..... bbb.1", {Box, 1}, 1, {{3, 0}}},
      {"a line with a star wins a tie", "b.. ... s..", {Box, 1}, 2, {{0, 1}, {1, 0}}},
      {"the cell with the goal under it", "... ... ..g", {Grass, 1}, 1, {{2, 0}}},
      {"the row under a duck", "d.. b.. ...", {Duck, 1}, 1, {{1, 1}}},
      {"a cover puts it off", "b... C.b. .... b...", {Box, 1}, 1, {{2, 1}}},
      {"what the first block will clear counts no more",
       "11. ... ... ... ..1",
       {Box, 9},
       2,
       {{2, 4}, {1, 0}}},
  };
  for (const auto& [why, sketch, goal, count, cells] : cases) {
    // Here C is a curtain over a cell with nothing in it.
    const CellStateGrid board = SketchStates(sketch, {{'C', ",,,curtain_3"}});
    // An amount of 0 makes a goal that is already met, so its boxes should draw no star.
    GameBoardUtility assistant(kWeights, LevelTarget(std::vector{goal}), board);
    EXPECT_EQ(assistant.GetPositionsForStarBlocks(count), cells) << why;
  }
}

TEST(StarAssistant, ChoosesNothingWhenFreeCellsAreWorthless) {
  // Two cells are free, but without goals and with default weights neither is worth a star, so the
  // answer is empty and not a random pick.
  EXPECT_THAT(GameBoardUtility({}, {}, SketchStates("..")).GetPositionsForStarBlocks(1), testing::IsEmpty());
}

TEST(StarAssistant, RandomCellsAreFreeAndDifferent) {
  RandomSource random(1);
  const CellStateGrid board = SketchStates("b.# g1.");
  // Five cells are asked for and three are free, counting the grass, so each free cell comes back
  // once.
  EXPECT_THAT(GameBoardUtility::GetPositionsForRandomBlockPlacement(board, 5, random),
              testing::UnorderedElementsAre(Vec2Int(0, 0), Vec2Int(2, 0), Vec2Int(1, 1)));
  EXPECT_EQ(GameBoardUtility::GetPositionsForRandomBlockPlacement(board, 2, random).size(), 2u);
}

}  // namespace
}  // namespace Tamsel::Classic
