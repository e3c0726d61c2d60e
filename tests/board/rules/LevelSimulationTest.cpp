/*
 * Plays levels without a scene to check the status that a move leaves behind, and that random
 * drops and tools always end in a settled board. Each seeded game runs until its status is no
 * longer Playing.
 */
#include "board/rules/LevelSimulation.h"

#include <gtest/gtest.h>

#include "board/rules/matching/JellyBoardMatchChecker.h"
#include "board/rules/moves/JellyBoardItemsCollector.h"
#include "support/BoardSketch.h"

namespace Tamsel {
namespace {

using Status = LevelSimulation::Status;

LevelData LevelOf(const char* sketch, const char* piece, int jellyGoal, int moves) {
  LevelData level = BoardSketch::Level(BoardSketch::CellTexts(sketch));
  level.SpawnerData.SpawnerSequence.assign(2, BoardSketch::CellText(piece));
  level.SpawnerData.MovesLeft = moves;
  level.LevelTarget = {{{JellyTargetTypes::Jelly, jellyGoal}}};
  return level;
}

TEST(LevelSimulation, EndsALevelAsTheGameDoes) {
  // The drop in the first three cases collects two blocks. A goal of 2 wins even on the last move,
  // while a goal of 3 ends the level or plays on by the moves left. GGXX fills the last gap
  // without a match.
  const std::pair<LevelData, Status> cases[] = {
      {LevelOf(". R", "R", 2, 1), Status::Won},
      {LevelOf(". R", "R", 3, 1), Status::OutOfMoves},
      {LevelOf(". R", "R", 3, 2), Status::Playing},
      {LevelOf(". R", "GGXX", 3, 2), Status::OutOfBoard},
  };
  for (const auto& [level, status] : cases) {
    LevelSimulation game(level, 1, true);
    game.Drop(0);
    EXPECT_EQ(game.CurrentStatus(), status);
  }
}

TEST(LevelSimulation, RandomPlayAlwaysSettles) {
  for (uint64_t seed = 1; seed <= 25; ++seed) {
    RandomSource random(seed);
    LevelSimulation game(BoardSketch::Level(BoardSketch::RandomCellTexts(seed, 6, 5, 4)), seed, true);
    while (game.CurrentStatus() == Status::Playing) {
      const Vec2Int cell(random.Range(0, 6), random.Range(0, 5));
      const bool usesTool = random.Range(0, 6) == 0;
      const MoveReport report =
          usesTool ? game.UseBooster(static_cast<Booster>(random.Range(0, 3)), cell) : game.Drop(cell.x);
      if (!report.HadEffect()) continue;

      BoardState board = game.Board();
      SCOPED_TRACE(BoardSketch::Of(board));
      ASSERT_TRUE(JellyBoardMatchChecker::GetMatchData(board).IsEmpty());
      MoveReport fall;
      // Another fall on this copy must find nothing to move.
      JellyBoardItemsCollector(board, fall).RePositionBoardItems();
      ASSERT_FALSE(fall.HadEffect());
    }
  }
}

}  // namespace
}  // namespace Tamsel
