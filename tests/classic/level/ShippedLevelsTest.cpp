/*
 * Lets the bot play each of the 15 shipped classic levels as a test of its own; a level passes
 * once one of the seeds 1 to 8 brings a win.
 */
#include "classic/ClassicPlay.h"
#include "classic/rules/LevelData.h"

namespace Tamsel::Classic {
namespace {

constexpr int kLevelCount = 15;

struct ShippedClassicLevelTest : testing::TestWithParam<int> {};

TEST_P(ShippedClassicLevelTest, TheBotPassesItsTutorialAndWinsOnSomeSeed) {
  constexpr uint64_t kSeeds = 8;
  for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
    Playtest game({.game = {.classic = true}, .seed = seed});
    game.Admin().SetLevel(GetParam());
    for (const char* command : {"set events off", "launch", "play"}) game.Run(command);
    ASSERT_EQ(std::ssize(LevelData::ReadShippedTexts()), kLevelCount);
    // Levels 1 to 14 open with teaching, and level 15 does not.
    EXPECT_EQ(ClassicPlay::IsTeaching(), GetParam() < kLevelCount);

    const bool won = game.Run("autoplay")["won"];
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
    if (won) return;
  }
  FAIL() << "The bot lost on every seed.";
}

// The range leaves out its end, hence the + 1.
INSTANTIATE_TEST_SUITE_P(All, ShippedClassicLevelTest, testing::Range(1, kLevelCount + 1));

}  // namespace
}  // namespace Tamsel::Classic
