/*
 * Plays the piggy bank through the running game: each test launches at a level, sends taps, waits
 * and network changes as text commands, then reads sprites, bar fills and texts back off the
 * stage. Hammers come from won levels or, to save playing, straight from the achievement service.
 * Where the coin balance is checked, it is the coins of the won levels plus the piggy prizes, so a
 * prize lost or paid twice shows up in the sum.
 */
#include "events/features/piggy/PiggyPartyEventUIHandler.h"
#include "events/model/EventsSystem.h"
#include "platform/backend/services/AchievementService.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/widgets/Image.h"
#include "support/EventsPlaytest.h"

namespace Tamsel {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kClaim[] = "PPEventClaimRewardsPopup", kInfo[] = "PiggyPartyEventInfoPopup";
constexpr int kUnlockLevel = 20, kFirstPiggyCoins = 75;

struct PiggyBank : EventsPlaytest {
  static Image& ImageAt(std::string_view path) { return Stage::Current().Root().At(path).Get<Image>(); }
  static std::string SpriteAt(std::string_view path) { return ImageAt(path).GetSprite()->name; }
  float BarFill() const { return ImageAt("PiggyButton/Fill").Fill(); }
  std::string CoinsShown() const { return TextsOf("JellyHomeScreen/Coins").at(0); }
  // Writes to the stage through the service, so no level is played and no level coins are earned.
  void AddHammers(const std::string& stageId, int64_t count) {
    game.Await(GetSystem<AchievementService>().UpdateAchievementsAsync({{stageId, count}}));
  }
};

TEST_F(PiggyBank, UnlocksFillsAndBreaksItsFirstPiggy) {
  // One level short of the unlock: the first win opens the event but adds no hammer, which is why
  // the bar later stands at 2/3 from one added hammer and one win.
  LaunchAt(kUnlockLevel - 1);
  Do({"home"});
  EXPECT_FALSE(CanTap("PiggyButton"));
  WinLevel(0);
  ASSERT_THAT(Popups(), ElementsAre(kInfo));
  EXPECT_THAT(TextsOf(kInfo), Contains("Continue"));

  Do({"home"});
  AddHammers("piggy_01", 1);
  WinLevel(0);
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_FLOAT_EQ(BarFill(), 2.f / 3);

  WinLevel(0);
  ASSERT_THAT(Popups(), ElementsAre(kClaim));
  EXPECT_FLOAT_EQ(BarFill(), 1);
  Do({"tap Break"});
  EXPECT_THAT(TextsOf(kClaim), Contains(std::to_string(kFirstPiggyCoins)));
  Do({"tap Claim"});
  EXPECT_THAT(Popups(), IsEmpty());
  // The win that unlocked the event pays its level coins too, hence three wins and one prize of
  // 75.
  EXPECT_EQ(CoinsShown(), std::to_string(3 * kLevelCoins + kFirstPiggyCoins));
  // Sprites count from 0 and stages from 1, so piggy_1 is the second piggy, now the next goal.
  EXPECT_EQ(SpriteAt("PiggyButton/GoalIcon"), "events/piggy/piggy_1");
  EXPECT_FLOAT_EQ(BarFill(), 0);
}

TEST_F(PiggyBank, InfoPopupShowsThePiggiesAheadAndWhatTheyHold) {
  LaunchAt(kUnlockLevel);
  Do({"home"});
  AddHammers("piggy_01", 3);
  AddHammers("piggy_02", 2);
  Do({"tap PiggyButton"});
  // The second piggy takes 6 hammers and holds 2, which leaves 4.
  EXPECT_THAT(TextsOf(kInfo), Contains("Win levels to collect 4 hammers and break the piggy!"));
  // This bar runs over the whole row of piggies: 3 + 2 hammers out of 30, so the fourth piggy
  // below still asks for 25.
  EXPECT_FLOAT_EQ(ImageAt("PiggyPartyEventInfoPopup/Fill").Fill(), 5.f / 30);
  EXPECT_FALSE(CanTap("piggy_01"));

  Do({"tap piggy_04"});
  EXPECT_THAT(TextsOf("RewardsBubble"),
              ElementsAre("Collect 25 more hammer(s) for these rewards!", "300", "+", "60m", "+", "+"));
  Do({"tap piggy_02"});
  EXPECT_THAT(TextsOf("RewardsBubble"),
              ElementsAre("Collect 4 more hammer(s) for these rewards!", "100", "+"));
  Do({"tap Play"});
  EXPECT_THAT(Popups(), ElementsAre("PreLevelBoosterPopup"));
}

TEST_F(PiggyBank, BreaksOnePiggyForEachClaimInTheOrderOfTheirKinds) {
  LaunchAt(kUnlockLevel);
  Do({"home"});
  AddHammers("piggy_01", 3);
  AddHammers("piggy_02", 6);
  const auto& event = *GetSystem<EventsSystem>().GetGameplayEventById<AbstractAchievementEvent>(
      LiveEventId::piggy_party_event);
  const auto progression = std::make_shared<AchievementEventProgression>();
  progression->TotalCount = 9;
  // The later stage is listed first, yet the loop below expects piggy_0 before piggy_1, so the
  // handler must not rely on the order it is given.
  progression->UpdatedStages = {*event.CurrentEvent()->FindStage("piggy_02"),
                                *event.CurrentEvent()->FindStage("piggy_01")};
  // Not awaited here: the task ends only once both piggies are claimed, and the loop below makes
  // those taps.
  const Task<> shown = FindOnStage<PiggyPartyEventUIHandler>()->OnShown(progression);

  for (const auto& [sprite, coins] : {std::pair("piggy_0", "75"), std::pair("piggy_1", "100")}) {
    Do({"settle"});
    EXPECT_EQ(SpriteAt("PiggyHolder/Body"), std::string("events/piggy/") + sprite);
    Do({"tap Break"});
    EXPECT_THAT(TextsOf(kClaim), Contains(coins));
    Do({"tap Claim"});
  }
  EXPECT_TRUE(shown.IsDone());
}

TEST_F(PiggyBank, ReturnsEmptyInItsNextCycleAndAfterSkippedOnes) {
  LaunchAt(kUnlockLevel);
  int cycles = 0;
  for (const double seconds : {3 * kDay, 30 * kDay}) {
    Do({"home", "away " + std::to_string(seconds), "home"});
    EXPECT_EQ(SpriteAt("PiggyButton/GoalIcon"), "events/piggy/piggy_0");
    EXPECT_FLOAT_EQ(BarFill(), 0);
    AddHammers("piggy_01", 2);
    WinLevel(0);
    Do({"tap Break", "tap Claim"});
    // Two added hammers and one win fill the first piggy in each cycle, so the balance grows by
    // the same sum each time.
    EXPECT_EQ(Player().coins, ++cycles * (kLevelCoins + kFirstPiggyCoins));
  }
}

TEST_F(PiggyBank, PaysOnceOnAFlakyNetwork) {
  LaunchAt(kUnlockLevel);
  Do({"home"});
  AddHammers("piggy_01", 2);
  Do({"play", "network flaky 0.3"});
  FinishLevel(0);
  Do({"home", "network on"});
  EXPECT_EQ(Player().coins, kLevelCoins + kFirstPiggyCoins);
}

}  // namespace

}  // namespace Tamsel
