/*
 * Checks how event rewards and times are shown: first the pure parts, the countdown texts and the
 * grid's cells, then the animations in a launched game. The animation tests create the widgets
 * under the home screen's play button, start them as tasks, and step game time to read the texts
 * or letters midway. Holding a task without awaiting it is what lets a test look at a state
 * between start and end.
 */
#include "events/ui/EventCountdown.h"
#include "events/ui/EventsUIManager.h"
#include "events/ui/rewards/JumpingRewards.h"
#include "platform/backend/services/AchievementService.h"
#include "support/EventsPlaytest.h"

namespace Tamsel {

namespace {

using testing::ElementsAre;

TEST(EventCountdown, ShowsTheTwoLargestUnits) {
  // Units are cut off, not rounded: 90061 s is 1 d, 1 h, 1 min and 1 s, and shows the first two,
  // while 86399 s stays at 23h 59m. Time below zero shows as zero.
  const std::pair<double, const char*> cases[] = {{90061, "1d 01h"}, {86399, "23h 59m"}, {3600, "01h 00m"},
                                                  {429, "7m 09s"},   {1.5, "0m 01s"},    {-5, "0m 00s"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(FormatTimeLeft(seconds), text);
  // Half a second left still shows a time, though it is cut to zero; the bar says Finished at 0
  // itself.
  EXPECT_EQ(FormatTimeLeftOnBar(0.5), "0m 00s");
  EXPECT_EQ(FormatTimeLeftOnBar(0), "Finished");
}

TEST(RewardGrid, CentresEachRow) {
  const auto cellsOf = [](int count) {
    std::vector<Vec2> cells;
    for (int i = 0; i < count; ++i) cells.push_back(BCERewardAnimation::CellPosition(i, count));
    return cells;
  };
  EXPECT_THAT(cellsOf(1), ElementsAre(Vec2(0, 0)));
  // Cells lie 400 apart and rows 300 apart, and a row of n starts at -200 * (n - 1). Three rewards
  // make rows of two and one; five make three and two, so the second row starts at -200.
  EXPECT_THAT(cellsOf(3), ElementsAre(Vec2(-200, 150), Vec2(200, 150), Vec2(0, -150)));
  EXPECT_THAT(cellsOf(5),
              ElementsAre(Vec2(-400, 150), Vec2(0, 150), Vec2(400, 150), Vec2(-200, -150), Vec2(200, -150)));
}

using RewardPresentation = EventsPlaytest;

TEST_F(RewardPresentation, DescribesRewardsInOrderAndKnowsEveryStageOfTheCatalogue) {
  LaunchAt(5);
  const GrantedReward reward{
      .Currencies = {{"coins", 250}},
      .Items = {{"block_modifier_30m", 1}, {"booster_drill", 3}},
      .EnergyModifiers = {{"lives", "", 3570}, {"lives", "", 5400}, {"lives", "", 86400}}};
  const auto displays = EventsUIManager::GetRewardsDatas(reward);
  std::vector<std::string> texts;
  for (const RewardDisplay& display : displays) texts.push_back(display.DisplayText);
  // Currencies come first, then energy modifiers, then items. 3570 s is 59.5 minutes, and 5400 s
  // is 1.5 hours. The drill has no text of its own; its amount is in Count.
  ASSERT_THAT(texts, ElementsAre("250", "59.5m", "1.5h", "1d", "30m", ""));
  EXPECT_EQ(displays[2].InfoText(), "Unlimited lives for 1.5h!");
  EXPECT_EQ(displays[5].Count, 3);
  EXPECT_THROW(EventsUIManager::GetRewardsDatas(GrantedReward{.Items = {{"unheard_of", 1}}}), ArgumentError);

  // An unknown id throws, as above, so this walk also fails when a stage of the catalogue grants a
  // reward that has no display.
  for (const AchievementRecord& event : GetSystem<AchievementService>().RepeatAchievements()) {
    for (const SubAchievementRecord& stage : event.SubAchievements) {
      for (const auto& display :
           EventsUIManager::GetRewardsDatas(stage.AvailableRewards.value_or(RewardDefinition())))
        EXPECT_TRUE(display.TargetUiElement) << display.Name;
    }
  }
}

TEST_F(RewardPresentation, DoubledAmountsShowTheirHalfFirst) {
  LaunchAt(5);
  Node& widget = Stage::Current().Root().At("JellyHomeScreen/PlayButton");
  // The two take their amounts differently: JumpTo gets the doubled total, 26, and starts at 26 /
  // 2 = 13, while PlayBlockAnimation gets the single amount, 15, and doubles it to 30.
  const Task<> jump = widget.Instantiate<JumpingRewards>("events/JumpingRewards")
                          .JumpTo(widget, 26, 2, JumpingRewardIcon::Crown);
  int hits = 0;
  const Task<> flight = widget.Instantiate<BCERewardAnimation>("events/RewardAnimation")
                            .PlayBlockAnimation({.Count = 15, .OnTargetHit = [&] { ++hits; }}, true);
  EXPECT_THAT(TextsOf("PlayButton/JumpingRewards"), ElementsAre("+13"));
  EXPECT_THAT(TextsOf("PlayButton/RewardAnimation"), ElementsAre("15"));

  game.Wait(1.7f);
  EXPECT_THAT(TextsOf("PlayButton/JumpingRewards"), ElementsAre("+26"));
  EXPECT_THAT(TextsOf("PlayButton/RewardAnimation"), ElementsAre("30"));
  // No more than ten tokens jump, a tenth of a second apart.
  EXPECT_FALSE(jump.IsDone());
  game.Wait(0.2f);
  EXPECT_TRUE(jump.IsDone());
  game.Await(flight);
  // The flight reports one hit for the whole reward, not one for each of its 15.
  EXPECT_EQ(hits, 1);
}

TEST_F(RewardPresentation, ALoneRewardCountsFromOneAndAGridFromTwo) {
  LaunchAt(5);
  Node& widget = Stage::Current().Root().At("JellyHomeScreen/PlayButton");
  auto& animation = widget.Instantiate<BCERewardAnimation>("events/RewardAnimation");
  // Claiming is an error while no rewards are shown.
  EXPECT_THROW(game.Await(animation.ClaimMultipleRewards()), InvalidOperationError);

  const std::pair<int, std::vector<std::string>> alone[] = {{0, {}}, {1, {"1"}}, {3, {"3"}}};
  for (const auto& [count, shown] : alone) {
    game.Await(animation.PlayRewardClaim({.Count = count}, false, false));
    EXPECT_EQ(TextsOf("PlayButton/RewardAnimation/Icons"), shown) << count;
    // Claimed before the next round, since all rounds share one animation.
    game.Await(animation.ClaimSingleReward());
  }

  // A grid hides a count of one, and doubles what it shows.
  game.Await(animation.PlayMultiple({{.Count = 0}, {.Count = 1}, {.Count = 2}}, true, false));
  EXPECT_THAT(TextsOf("PlayButton/RewardAnimation/Icons"), ElementsAre("2"));
  game.Wait(1);
  // The count of one stays hidden even though doubling makes it 2.
  EXPECT_THAT(TextsOf("PlayButton/RewardAnimation/Icons"), ElementsAre("4"));
  game.Await(animation.ClaimMultipleRewards());
  EXPECT_FALSE(animation.IsShowingRewards());
}

TEST_F(RewardPresentation, TheTitlesLettersRiseInTurnAndABlankTakesATurnToo) {
  LaunchAt(5);
  Node& widget = Stage::Current().Root().At("JellyHomeScreen/PlayButton");
  auto& animation = widget.Instantiate<BCERewardAnimation>("events/RewardAnimation");
  Label& title = animation.GetNode().At("RewardTitle").Get<Label>();
  title.SetText("Big Win");
  const Task<> reveal = animation.PlayRewardClaim({}, false, true);

  // The letters start 0.05 s apart, half a second into the reveal: the W, fifth in the text, has not yet.
  game.Wait(0.69f);
  const std::vector<Glyph>& glyphs = title.Layout().glyphs;
  // Seven characters give six glyphs, since the blank has none; so glyph 2 is the g and glyph 3
  // the W.
  ASSERT_EQ(glyphs.size(), 6);
  // The determinant is the factor by which a letter's area is scaled, 0 before it rises. The g
  // starts at 0.5 + 2 * 0.05 = 0.6 s and the W at 0.7 s. Without a turn for the blank, the W would
  // start at 0.65 s and already show here.
  EXPECT_GT(glyphs[2].motion.Determinant(), 0);
  EXPECT_EQ(glyphs[3].motion.Determinant(), 0);
  game.Await(reveal);
  game.Wait(1);
  for (const Glyph& glyph : glyphs) EXPECT_NEAR(glyph.motion.Determinant(), 1, 1e-3);
}

}  // namespace

}  // namespace Tamsel
