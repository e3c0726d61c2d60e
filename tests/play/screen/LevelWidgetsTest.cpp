// The widgets that both board modes share, each alone on the stage.
#include "play/screen/JellyGameplayScreen.h"
#include "support/InLevel.h"

namespace Tamsel {
namespace {

using namespace testing;
using LevelWidgetsTest = InLevel;

TEST_F(LevelWidgetsTest, ABoosterButtonShowsItsLockItsCountOrAPlus) {
  Node& node = *game.Show("play/BoosterButton");
  auto& button = node.Get<BoosterButton>();
  // Joins the names of the active parts in a fixed order, so one comparison also catches a part
  // that should be hidden: an icon with a plus gives "IconPlus".
  const auto shown = [&] {
    std::string parts;
    for (const char* part : {"Locked", "Icon", "Plus", "Badge"})
      parts += node.At(part).IsActive() ? part : "";
    return parts;
  };
  button.Init({.BoosterType = "booster_drill", .Count = 2, .IsLocked = true});
  // A count must not uncover a locked button, so the lock is still the only part shown.
  button.RefreshBooster(5);
  EXPECT_EQ(shown(), "Locked");
  EXPECT_FALSE(CanTap("BoosterButton"));

  button.Init({.BoosterType = "booster_drill"});
  EXPECT_EQ(shown(), "IconPlus");
  button.RefreshBooster(12);
  EXPECT_EQ(shown(), "IconBadge");
  EXPECT_THAT(Texts(), ElementsAre("12"));
}

TEST_F(LevelWidgetsTest, GoalsKeepTheirOrderStayCheckedAndGiveWayToTheReward) {
  using enum JellyTargetTypes;
  Node& root = *game.Show("play/JellyGameplayScreen");
  auto& panel = root.Get<JellyGameplayScreen>().LevelTarget();
  // The other texts of the screen are hidden, so that the lists below hold only what the goal
  // panel shows.
  root.At("BoosterBar").SetActive(false);
  root.At("Moves").SetActive(false);
  panel.CreateLevelTargetGoal(JellyLevelTarget({{Chocolate, 1200}, {Robot, 0}, {Jelly, 7}}));
  // Robot was at 0 when created and stays checked, so its 3 must not appear. Chocolate is left out
  // here and keeps its 1200.
  panel.RefreshLevelTargetGoals(JellyLevelTarget({{Robot, 3}, {Jelly, 6}}));
  game.Settle();
  EXPECT_THAT(Texts(), ElementsAre("1200", "6", "TARGET"));
  EXPECT_EQ(panel.GetTargetGoalItem(Cage), nullptr);

  panel.ClearLevelTargets();
  game.Await(panel.ShowRewardOnTargets(50));
  panel.AnimateCoinCount(12);
  // The count has not moved yet after 0.9 seconds. Once settled it has added the coins to the
  // reward: 50 + 12 = 62.
  game.Wait(0.9f);
  EXPECT_THAT(Texts(), ElementsAre("50", "REWARD"));
  game.Settle();
  EXPECT_THAT(Texts(), ElementsAre("62", "REWARD"));
}

TEST_F(LevelWidgetsTest, AGoalWithoutAPictureIsLoggedAndStillCounts) {
  expectedErrors = {"This type Mystery hasn't been defined."};
  Node& node = *game.Show("play/TargetGoalItem");
  auto& goal = node.Get<TargetGoalItem>();
  const Sprite* templateIcon = node.At("Icon").Get<Image>().GetSprite();
  goal.Initialize("Mystery", "board/goals/mystery", 2);
  EXPECT_THAT(game.Errors(), ElementsAre("This type Mystery hasn't been defined."));
  // With no picture for the type, the icon keeps the sprite that it had before.
  EXPECT_EQ(node.At("Icon").Get<Image>().GetSprite(), templateIcon);
  EXPECT_EQ(node.At("Count").Get<Label>().Text(), "2");
  goal.SetCount(0);
  game.Settle();
  EXPECT_TRUE(node.At("Check").IsActive());
}

TEST_F(LevelWidgetsTest, ManyGoalsDoNotOverlap) {
  using enum JellyTargetTypes;
  auto& panel = game.Show("play/JellyGameplayScreen")->Get<JellyGameplayScreen>().LevelTarget();
  panel.CreateLevelTargetGoal(
      JellyLevelTarget({{Robot, 1}, {Jelly, 1}, {Polaroid, 1}, {Cage, 1}, {Donut, 1}, {Chocolate, 1}}));
  game.Settle();
  // The right edge of the first goal may touch the left edge of the second, but not pass it.
  EXPECT_LE(panel.GetTargetGoalItem(Robot)->GetNode().WorldRect().max.x,
            panel.GetTargetGoalItem(Jelly)->GetNode().WorldRect().min.x);
}

TEST_F(LevelWidgetsTest, CancelledFireworksHideButStillEndInStarDust) {
  Node& node = *game.Show("play/GameEndAnimation");
  const CancellationSource canceller;
  const Task<> run = node.Get<GameEndAnimation>().ShowAnimation(canceller.Token(), true);
  game.Wait(0.5f);
  EXPECT_EQ(node.At("Fireworks").GetSorting()->layer, SortingLayer::Background);

  canceller.Cancel();
  game.Wait(0.1f);
  EXPECT_TRUE(run.IsDone());
  // Cancelling ends the task normally. Result() would rethrow a cancellation, and the caller would
  // then have to handle it.
  EXPECT_NO_THROW(run.Result());
  EXPECT_FALSE(node.At("Emblem").IsActive());
  EXPECT_GT(node.At("Fireworks").Get<EffectGraph>().ParticleCount(), 0);
  // The particles live on after the emblem is hidden, and are moved from the background layer to
  // the default one.
  EXPECT_EQ(node.At("Fireworks").GetSorting(), (Sorting{SortingLayer::Default, 100}));
}

}  // namespace
}  // namespace Tamsel
