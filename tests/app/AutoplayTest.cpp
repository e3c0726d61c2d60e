// The bot plays whole levels in the running game.
#include "support/LevelPlay.h"

namespace Tamsel {
namespace {

using AutoplayTest = LevelPlay;

TEST_F(AutoplayTest, FindsTheWinningDropAndStopsAtTheResult) {
  Launch(2, {.moves = 5});
  Do({"play"});
  const Json answer = game.Run("autoplay");
  EXPECT_EQ(answer["won"], true);
  // Four of five moves left means that the bot won with its first drop.
  EXPECT_EQ(answer["movesLeft"], 4);
  EXPECT_THAT(Texts(), testing::Contains("You win:"));
}

TEST_F(AutoplayTest, DeclinesExtraMovesThatItCouldAfford) {
  // With a goal out of reach the level can only end by running out of moves; the unchanged 5000
  // coins show that the bot bought none.
  Launch(2, {.moves = 2, .goal = TestLevel::kUnreachableGoal}, {"set coins 5000"});
  Do({"play"});
  const Json answer = game.Run("autoplay");
  EXPECT_EQ(answer["won"], false);
  EXPECT_EQ(answer["movesLeft"], 0);
  EXPECT_EQ(State()["player"]["coins"], 5000);
  EXPECT_THAT(Texts(), testing::Contains("Try Again"));
}

}  // namespace
}  // namespace Tamsel
