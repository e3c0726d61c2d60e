/*
 * Checks the board itself: how items are placed, refused, reset, found under a piece and nudged by
 * highlights. The tests call the board and its cells directly and use the collector just to settle
 * a move. Node counts under `Items` reveal items that were left behind.
 */
#include <gmock/gmock.h>

#include "classic/BoardScene.h"
#include "classic/rules/LevelData.h"

namespace Tamsel::Classic {
namespace {

using enum CellHighlightType;
using testing::ElementsAre;
using testing::IsEmpty;

struct ClassicBoard : testing::Test, BoardScene {};

// The jar spans all four cells, so the block's cell is already taken when its turn comes.
TEST_F(ClassicBoard, ATakenLayerRefusesAnItemAndLeavesNothingBehind) {
  Load(".b j.");
  EXPECT_EQ(Picture(), "jj jj");
  EXPECT_THAT(log.errors, ElementsAre("Can't place the same layer index in one cell"));
  EXPECT_EQ(board.GetNode().At("Items").ChildCount(), 1u);
}

TEST_F(ClassicBoard, ARetryPlacesTheItemsAnew) {
  Load(".. 2b");
  // Breaks the block and takes a hit off the box, so the reset has both to restore.
  Await(Settle());
  board.ResetBoard(SketchCells(".. 2b"), std::make_shared<LevelTarget>());
  Step();
  EXPECT_EQ(Picture(), ".. 2b");
  EXPECT_EQ(board.GetNode().At("Items").ChildCount(), 2u);
}

TEST_F(ClassicBoard, ABlockCollectedWhereItLiesFreesItsCell) {
  Load("b1s");
  // The star is among the regular blocks too, so the box alone remains.
  for (const auto& block : board.GetRemainingRegularBlocksOnBoard())
    Await(block->CollectBoardItem({.BoardAnimations = animations}));
  EXPECT_EQ(Picture(), ".1.");
}

TEST_F(ClassicBoard, FindsTheCellsUnderAPiece) {
  Load("... #.b");
  const GamePieceShapeData hook{"hook", {{1, 0}, {0, 1}, {1, 1}}};
  // 0.45 of a cell from the centre is still inside cell (0, 0), whose edge is at 0.5. Stepping
  // back a whole cell gives -0.55, just off the board.
  const Vec2 nearCorner = board.Cell({0, 0}).CenterPosition() + 0.45f * board.CellDimension();
  EXPECT_THAT(
      board.GetUnderlyingBoardCells(hook, nearCorner),
      ElementsAre(board.BoardCells()[{1, 0}], board.BoardCells()[{0, 1}], board.BoardCells()[{1, 1}]));
  // One cell further right the hook would cover the block at (2, 0), and a single taken cell
  // empties the result.
  EXPECT_THAT(board.GetUnderlyingBoardCells(hook, nearCorner + Vec2(board.CellDimension(), 0)), IsEmpty());
  EXPECT_FALSE(board.GetUnderlyingBoardCell(nearCorner - board.CellDimension()));
  board.Cell({0, 0}).ToggleCellRaycastTarget(false);
  EXPECT_FALSE(board.GetUnderlyingBoardCell(nearCorner));
}

TEST_F(ClassicBoard, APiecesBlockSettlesIntoItsCell) {
  Load("..");
  Node& piece = Build(R"(<Node at="30 -700" scale="0.6"/>)");
  BoardItem& block = board.Items().Create("booster_rowfiller", piece, board.CellDimension());
  EXPECT_EQ(block.GetNode().GetSorting()->order, 30);
  board.Cell({1, 0}).PlaceBoardItem(block);
  EXPECT_EQ(block.GetNode().WorldRect(), board.Cell({1, 0}).GetNode().WorldRect());
  EXPECT_EQ(block.GetNode().GetSorting()->order, 13);
  EXPECT_FALSE(block.GetNode().At("Booster").IsActive());
}

TEST_F(ClassicBoard, AHighlightNudgesItemsAndAlwaysReturnsThem) {
  Load("b2vs. ....c");
  for (int x = 0; x < 4; ++x) {
    BoardCell& cell = board.Cell({x, 1});
    const Node& item = TopItem({x, 1}).GetNode();
    // Three lengths end the nudge at different points, and the next one starts a single step
    // later, so an offset that adds up would show in the exact comparison below.
    for (const float seconds : {0.3f, 0.1f, 0.5f}) {
      cell.SetCellHighlight({MatchedRegularBlock, {1, 0}});
      RunFor(seconds);
      EXPECT_GT(item.WorldPosition().x, cell.CenterPosition().x);
      cell.SetCellHighlight({});
      Step();
    }
    RunFor(0.25f);
    EXPECT_EQ(item.WorldRect(), cell.GetNode().WorldRect());
  }
  board.Cell({4, 0}).SetCellHighlight({BlockShadow});
  EXPECT_EQ(board.Cell({4, 0}).CurrentCellHighlightType(), None);
}

TEST_F(ClassicBoard, EveryShippedLevelStartsAtRest) {
  const GamePieceShapes shapes = GamePieceShapes::Load();
  for (const std::string& text : LevelData::ReadShippedTexts()) {
    const LevelData level = LevelData::Parse(text, shapes);
    board.Initialize(level.BoardData.Board, level.Difficulty,
                     std::make_shared<LevelTarget>(level.LevelTarget));
    Await(Settle());
    // The tally is not cleared between levels, so the first level reported is the one that moved.
    EXPECT_EQ(Tally(), "") << level.Level;
  }
  EXPECT_THAT(log.errors, IsEmpty());
}

}  // namespace
}  // namespace Tamsel::Classic
