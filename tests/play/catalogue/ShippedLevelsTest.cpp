// Every level that comes with the game is sound and can be won.
#include <gtest/gtest.h>

#include "board/rules/moves/JellyBoardItemsCollector.h"
#include "play/catalogue/LevelCatalogue.h"
#include "playtest/bot/LevelTrial.h"
#include "support/TestRuntime.h"

namespace Tamsel {
namespace {

constexpr int kLevelCount = 100;
constexpr int kLevelsPerTest = 10;
constexpr int kMostSeeds = 30;

// The board is taken by value, since the collector works on it. Stable means that neither settling
// nor collecting leaves an effect in the report.
bool IsStable(BoardState board) {
  MoveReport report;
  JellyBoardItemsCollector collector(board, report);
  collector.RePositionBoardItems();
  collector.PerformBoardItemsCollection();
  return !report.HadEffect();
}

// Stops at the first seed that wins, so a level that the bot cannot win costs all 30 trials.
bool IsWonOnSomeSeed(const LevelData& level) {
  for (int seed = 1; seed <= kMostSeeds; ++seed) {
    if (LevelTrial::Play(level, seed).CurrentStatus() == LevelSimulation::Status::Won) return true;
  }
  return false;
}

class ShippedLevelsTest : public testing::TestWithParam<int> {
 protected:
  LevelData Level(int number) const { return LevelData::Parse(_levels.at(number - 1)); }

  TestRuntime _runtime;
  std::vector<std::string> _levels = LevelSet::ReadShipped().LevelList;
};

// The parameter is the first of ten levels. The size is checked first, since Level() throws for a
// number beyond the list.
TEST_P(ShippedLevelsTest, StartStableWithRoomAndAreWonByTheBot) {
  ASSERT_EQ(_levels.size(), kLevelCount);
  for (int number = GetParam(); number < GetParam() + kLevelsPerTest; ++number) {
    SCOPED_TRACE(number);
    const LevelData level = Level(number);
    const BoardState board(level.BoardData.Board, level.LevelTarget);
    EXPECT_EQ(level.Level, number);
    EXPECT_LE(level.LevelTarget.Targets.size(), 3);
    EXPECT_GT(level.GetLevelCompletionCoinRewardCount(), 0);
    EXPECT_GT(std::count(board.begin(), board.end(), std::nullopt), 0);
    EXPECT_TRUE(IsStable(board));
    EXPECT_TRUE(IsWonOnSomeSeed(level));
  }
}

// The end is left out, so the starts are 1, 11 and so on to 91. A level count that is no multiple
// of ten would send the last test past the list.
INSTANTIATE_TEST_SUITE_P(From, ShippedLevelsTest, testing::Range(1, kLevelCount, kLevelsPerTest),
                         testing::PrintToStringParamName());

TEST_F(ShippedLevelsTest, PilingUpCannotFillTheBoardOfTheFirstLevel) {
  const LevelData level = Level(1);
  for (int first = 0; first < level.BoardData.Board.Width(); ++first) {
    LevelSimulation game(level, 1, /*allowOutOfBoardPlacing=*/true);
    while (game.CurrentStatus() == LevelSimulation::Status::Playing) {
      // A whole piece either clears the top of a full column or is refused.
      ASSERT_EQ(game.Piece()->Regular->GetJellyBlocksCount(), 1);
      // Starts at the chosen column and goes round the board, so column 0 follows the last. The
      // search ends only when some column takes the piece.
      int column = first;
      while (!game.CanDrop(column)) column = (column + 1) % game.Board().Width();
      game.Drop(column);
    }
    EXPECT_NE(game.CurrentStatus(), LevelSimulation::Status::OutOfBoard);
  }
}

}  // namespace
}  // namespace Tamsel
