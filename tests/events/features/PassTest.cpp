/*
 * Plays the pass, a season with a free and a premium track of 20 stages, from its unlocking to its
 * reset. A tap on a claim button only picks a reward; the picks are paid when the popup closes,
 * and what was not picked is paid when the season ends. The tests follow these payments through
 * lost answers, an offline backend and skipped seasons, and compare the coin counter, the backend
 * and the analytics. Most of them begin with LaunchWithStages, then open the popup with
 * PassButton.
 */
#include "events/features/pass/JellyPassPopup.h"
#include "platform/backend/services/AchievementService.h"
#include "platform/engine/audio/AudioPlayback.h"
#include "support/EventsPlaytest.h"

namespace Tamsel {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kUnlockLevel = 28;

struct Pass : EventsPlaytest {
  // The first span ends after this season and before the next, when there is no pass at all. The
  // second goes straight into the next season.
  static constexpr double kUntilExpiry = 27 * kDay + 6 * kHour, kSeason = 28 * kDay;

  /// At home, with that many stages of both tracks full.
  void LaunchWithStages(int count) {
    LaunchAt(kUnlockLevel);
    // The visit comes before the stages are filled. The first stage needs no keys, being the gift,
    // so the loop starts at 2 and a count of 1 leaves just the gift.
    Do({"home"});
    StageAmounts keys;
    for (int stage = 2; stage <= count; ++stage) {
      // 99 keys are more than a stage needs. Stage 2 gives the ids pass_free_02 and
      // pass_premium_02.
      for (const char* track : {"free", "premium"}) keys[fmt::format("pass_{}_{:02}", track, stage)] = 99;
    }
    game.Await(GetSystem<AchievementService>().UpdateAchievementsAsync(keys));
  }

  static JellyPassPopup& Popup() { return *FindOnStage<JellyPassPopup>(); }
  /// Scrolls the row into view and taps one of its claim buttons.
  void Pick(size_t stage, bool premium) {
    // Stages count from 1 here but rows from 0.
    const JellyPassPopupStageReward& row = Popup().StageRow(stage - 1);
    // Scrolling has to come before the tap, because it moves the button whose position is read
    // next.
    Popup().StagesList().SetNormalizedPosition(Popup().StagesList().PositionCentering(row.GetNode()));
    game.TapAt((premium ? row.PremiumClaimButton() : row.FreeClaimButton()).GetNode().WorldPosition());
    game.Settle();
  }
  /// The rows from 1 in which that part shows.
  static std::vector<int> RowsShowing(std::string_view part) {
    std::vector<int> rows;
    // Goes through all 20 rows, whether scrolled into view or not, and adds 1 to match the stage
    // numbers.
    for (int row = 0; row < 20; ++row) {
      if (Popup().StageRow(row).GetNode().At(part).IsActiveInTree()) rows.push_back(row + 1);
    }
    return rows;
  }
  void VisitHomeAgain() { Do({"home", "tap ShopTab", "tap HomeTab"}); }
  std::vector<std::string> ReportedStages() { return Reported("gamePassClaim", "stage"); }
  /// The coins that the analytics were told of, but those of the levels themselves.
  std::vector<std::string> ReportedEventCoins() {
    // Both lists come from the same events, so equal positions belong together.
    const auto reasons = Reported("coinReceived", "reason"), amounts = Reported("coinReceived", "amount");
    std::vector<std::string> coins;
    for (size_t at = 0; at < reasons.size(); ++at) {
      if (reasons[at] != "level_complete") coins.push_back(reasons[at] + " " + amounts[at]);
    }
    return coins;
  }
  /// What the backend holds, which the counter must show too.
  int64_t Coins() {
    // Works only with the home screen's counter on the stage; elsewhere at(0) would throw.
    EXPECT_EQ(TextsOf("JellyHomeScreen/Coins").at(0), std::to_string(Player().coins));
    return Player().coins;
  }
};

TEST_F(Pass, UnlocksWithAGiftOnBothTracksAndReplaysTheKeysWonSince) {
  LaunchAt(kUnlockLevel - 1);
  Do({"home"});
  EXPECT_FALSE(CanTap("PassButton"));
  WinLevel();
  Do({"home", "tap PassButton"});
  // The first stage can be picked on both tracks at once, without a single key.
  EXPECT_THAT(RowsShowing("FreeReward/Pick"), ElementsAre(1));
  EXPECT_THAT(RowsShowing("PremiumReward/Pick"), ElementsAre(1));
  Do({"tap Info", "tap CloseInfo", "tap Close"});
  EXPECT_THAT(ReportedStages(), IsEmpty());

  WinLevel();
  WinLevel();
  Do({"home"});
  // Taps by hand and waits one second, to catch the replay under way: the marker still touches
  // rows 1 and 2. Afterwards it has settled on row 2 alone.
  game.TapAt(Sight::FindButton(Stage::Current(), "PassButton")->point);
  game.Wait(1);
  EXPECT_THAT(RowsShowing("Marker"), ElementsAre(1, 2));
  game.RunUntil([] { return TextsOf("JellyPassPopup/Status").at(0) == "2/2"; }, "the replay");
  game.Settle();
  EXPECT_THAT(RowsShowing("Marker"), ElementsAre(2));
  EXPECT_THAT(TextsOf("JellyPassPopup/Status"), ElementsAre("0/2", "2"));
  // 20 rows make 19 steps with the top at 1, so the list has moved two steps down.
  EXPECT_NEAR(Popup().StagesList().NormalizedPosition(), 1 - 2.f / 19, 1e-3);
}

TEST_F(Pass, PaysThePicksAtClosingAndOpensTheirChests) {
  LaunchWithStages(5);
  Do({"tap PassButton"});
  Pick(5, true);
  Pick(1, false);
  Pick(3, false);
  // Picking alone pays nothing yet.
  EXPECT_EQ(Coins(), 0);
  // The first two answers are lost after the backend has paid. The retries must neither pay again
  // nor report a stage twice.
  game.Network().LoseNext(Loss::Answer, 2, "achievements.claim");
  Do({"tap Close"});

  EXPECT_THAT(Popups(), IsEmpty());
  // The premium fifth stage gives a wooden chest of 150 coins, opened at once; the free first and
  // third give 50 and 25.
  EXPECT_EQ(Coins(), 150 + 50 + 25);
  EXPECT_EQ(Player().items["chest_wood"], 0);
  // The stages are reported in the order in which they were picked.
  EXPECT_THAT(ReportedStages(), ElementsAre("pass_premium_05", "pass_free_01", "pass_free_03"));
  Do({"tap PassButton"});
  EXPECT_THAT(RowsShowing("FreeReward/Claimed"), ElementsAre(1, 3));
  EXPECT_THAT(RowsShowing("PremiumReward/Pick"), ElementsAre(1, 2, 3, 4));
}

TEST_F(Pass, ARewardSoundsLikeAButtonWhenItsBubbleOpens) {
  const auto heard = [](std::string_view sound) {
    return AudioPlayback::Current().Gain(AudioPlayback::Current().Voice(sound)) > 0;
  };
  LaunchWithStages(1);
  Do({"tap PassButton"});
  // The sound of the tap on PassButton must have ended, or the check after the next tap would
  // prove nothing.
  ASSERT_FALSE(heard("ButtonPressSfx"));
  game.TapAt(Popup().StageRow(1).PremiumReward().GetNode().WorldPosition());
  EXPECT_TRUE(heard("ButtonPressSfx"));
  EXPECT_TRUE(heard("HammerJumpSfx"));
}

TEST_F(Pass, ARewardsBubbleHangsBelowItWhereTheListHasNoRoomAboveOrAClaimWaitsThere) {
  LaunchWithStages(1);
  Do({"tap PassButton"});
  // Both rectangles are taken before a bubble opens, and every bubble is then compared with them.
  const Rect status = Popup().GetNode().At("Page/Status").WorldRect();
  const Rect claim = Popup().StageRow(0).FreeClaimButton().GetNode().WorldRect();
  // The first row is at the top of the list and can be claimed; the third is well inside it. Only the first
  // row's bubble, which has nowhere else to go, may hide its own Claim.
  for (const auto [row, below] : {std::pair<size_t, bool>{0, true}, {1, true}, {2, false}}) {
    const Node& card = Popup().StageRow(row).GetNode().At("FreeReward");
    game.TapAt(card.WorldPosition());
    game.Wait(0.5f);
    const Rect bubble = card.At("Bubble").WorldRect();
    EXPECT_FALSE(bubble.Overlaps(status)) << row;
    EXPECT_TRUE(row == 0 || !bubble.Overlaps(claim)) << row;
    // World y grows upwards, so a bubble below its card has the smaller y.
    EXPECT_EQ(bubble.Center().y < card.WorldPosition().y, below) << row;
  }
}

TEST_F(Pass, AFailedClaimSaysSoAndLeavesThePicksToBeMadeAgain) {
  expectedErrors = {"Failed to claim pass stages", "Error while claiming reward"};
  LaunchWithStages(5);
  Do({"tap PassButton"});
  Pick(5, true);
  // Closing tries to pay the pick and fails. The popup goes away, nothing is reported, and the
  // pick is forgotten, so it has to be made anew.
  Do({"network off", "tap Close"});
  EXPECT_THAT(Texts(), Contains("An error occurred while claiming the reward. Please try again later."));
  Do({"network on", "tap Ok"});
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_THAT(ReportedStages(), IsEmpty());

  Do({"tap PassButton"});
  Pick(5, true);
  Do({"tap Close"});
  EXPECT_EQ(Coins(), 150);
}

TEST_F(Pass, AClaimWhoseAnswersAreAllLostShowsOnTheCounterAndIsNotPaidAgain) {
  expectedErrors = {"Failed to claim pass stages", "Error while claiming reward"};
  LaunchWithStages(1);
  Do({"tap PassButton"});
  Pick(1, false);
  game.Network().LoseNext(Loss::Answer, 5, "achievements.claim");
  Do({"tap Close", "tap Ok"});
  // The backend has paid though every answer was lost, and the counter must show it even after the
  // error message.
  EXPECT_EQ(Coins(), 50);

  Do({"tap PassButton"});
  // The stage can be picked again, but the second claim leaves the total at 50.
  Pick(1, false);
  Do({"tap Close"});
  EXPECT_EQ(Coins(), 50);
}

TEST_F(Pass, AFullPassKeepsItsButtonWhileARewardWaitsToBePicked) {
  LaunchWithStages(20);
  VisitHomeAgain();
  Do({"tap PassButton"});
  // With all 20 stages full no row is the current one, so the marker is gone, but the button stays
  // while rewards wait.
  EXPECT_THAT(TextsOf("JellyPassPopup/Status"), ElementsAre("10/10", "10"));
  EXPECT_THAT(RowsShowing("Marker"), IsEmpty());
  Pick(19, false);
  Do({"tap Close"});
  EXPECT_EQ(Coins(), 100);

  std::vector<std::string> rest;
  for (int stage = 1; stage <= 20; ++stage) {
    for (const char* track : {"free", "premium"}) {
      // Compares text, not pointers. Of the 40 stages, the free one already claimed above is left
      // out.
      if (stage != 19 || track != std::string_view("free"))
        rest.push_back(fmt::format("pass_{}_{:02}", track, stage));
    }
  }
  // Claims the other 39 directly on the backend, which leaves nothing to pick and so hides the
  // button.
  game.Await(GetSystem<AchievementService>().ClaimAchievementsAsync(rest));
  VisitHomeAgain();
  EXPECT_FALSE(CanTap("PassButton"));
}

TEST_F(Pass, ClosesWithTheSeasonPaysWhatWasLeftAndReturnsWithANewGift) {
  LaunchWithStages(2);
  Do({"tap PassButton"});
  Pick(1, false);
  // The season ends with the popup open. It closes by itself, and the pick made before is still
  // paid.
  game.Away(kUntilExpiry);
  game.Settle();
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_FALSE(CanTap("PassButton"));
  EXPECT_EQ(Coins(), 50);

  VisitHomeAgain();
  EXPECT_THAT(Popups(), ElementsAre("EventRewardsClaimPopup"));
  VisitHomeAgain();
  // The second 50 comes from the premium second stage. The other stages left over pay no coins but
  // are reported as well.
  EXPECT_EQ(Coins(), 50 + 50);
  EXPECT_THAT(ReportedStages(),
              ElementsAre("pass_free_01", "pass_free_02", "pass_premium_01", "pass_premium_02"));

  // Six hours more bring the next season and with it a new gift.
  game.Away(6 * kHour);
  Do({"home", "tap PassButton"});
  EXPECT_THAT(RowsShowing("FreeReward/Pick"), ElementsAre(1));
  EXPECT_THAT(RowsShowing("PremiumReward/Pick"), ElementsAre(1));
}

TEST_F(Pass, APickLeftOpenPastTheResetIsPaidOnceAndLeavesTheNewGiftAlone) {
  LaunchWithStages(1);
  Do({"tap PassButton"});
  Pick(1, false);
  // Passes the end and the reset in one step, so the old pick could be mistaken for the new
  // season's first stage. It is paid once, and the new gift can still be picked.
  game.Away(kSeason);
  game.Settle();
  VisitHomeAgain();
  Do({"home", "tap PassButton"});
  EXPECT_EQ(Coins(), 50);
  EXPECT_THAT(RowsShowing("FreeReward/Pick"), ElementsAre(1));
}

TEST_F(Pass, WhatTheResetPaysComesOnTheHomeScreenWhereThePlayerIs) {
  LaunchAt(kUnlockLevel);
  Do({"home"});
  game.Away(kSeason);
  // No tap is made: the claim comes to a player who just stays on the home screen.
  Do({"wait 30"});
  EXPECT_THAT(Popups(), ElementsAre("EventRewardsClaimPopup"));
  EXPECT_THAT(Texts(), Contains("Reward!"));
  Do({"home"});
  EXPECT_EQ(Coins(), 50);
  EXPECT_THAT(ReportedEventCoins(), ElementsAre("unknown 50"));
}

TEST_F(Pass, WhatTheResetPaysReachesTheShopsCounterAtOnceAndComesOnTheHomeScreenAfter) {
  LaunchAt(kUnlockLevel);
  Do({"home", "tap ShopTab"});
  game.Away(kSeason);
  Do({"wait 30"});
  // The counter of the shop is up to date before the popup has been shown, which has to wait for
  // the home screen.
  EXPECT_THAT(TextsOf("ShopScreen/Coins"), ElementsAre("50"));
  Do({"tap HomeTab"});
  EXPECT_THAT(Texts(), Contains("Reward!"));
  Do({"home"});
  EXPECT_EQ(Coins(), 50);
}

TEST_F(Pass, ANewSeasonThatBeginsOfflineAppearsWhenTheNetworkIsBack) {
  LaunchWithStages(1);
  Do({"network off"});
  game.Away(kSeason);
  // The season changed with no backend to ask, so the new pass must appear within 6 seconds of the
  // network's return.
  Do({"settle", "network on", "wait 6", "home", "tap PassButton"});
  EXPECT_THAT(RowsShowing("FreeReward/Pick"), ElementsAre(1));
}

TEST_F(Pass, SkippedSeasonsPayWhatWasLeftOnceOnAFlakyNetwork) {
  expectedErrors = {"Failed to"};
  LaunchWithStages(3);
  Do({"network flaky 0.3"});
  game.Away(3 * kSeason);
  VisitHomeAgain();
  VisitHomeAgain();
  Do({"home"});
  // What was left of the old season is paid once, not once for each of the three seasons that went
  // by.
  EXPECT_EQ(Coins(), 50 + 25 + 50);

  Do({"tap PassButton"});
  EXPECT_THAT(RowsShowing("PremiumReward/Pick"), ElementsAre(1));
  Do({"home"});
  // The new season's gift adds 50 to the 125 from before.
  EXPECT_EQ(Coins(), 50 + 25 + 50 + 50);
}

TEST_F(Pass, TellsTheAnalyticsOfTheCoinsThatItsClaimsAndItsResetPayNotOfFullStages) {
  LaunchAt(kUnlockLevel);
  WinLevel();
  Do({"home"});
  // A win fills stages with keys, but full stages alone are no coins received.
  EXPECT_THAT(ReportedEventCoins(), IsEmpty());

  Do({"tap PassButton"});
  Pick(1, false);
  Do({"tap Close"});
  EXPECT_THAT(ReportedEventCoins(), ElementsAre("unknown 50"));

  // The second stage of each track: lives on the free one, and 50 coins on the premium one, which the end of
  // the season pays.
  WinLevel();
  WinLevel();
  game.Away(kUntilExpiry);
  game.Settle();
  VisitHomeAgain();
  VisitHomeAgain();
  // The reset adds the 50 of the second premium stage; the 75 have a reason of their own and
  // belong to another reward.
  EXPECT_THAT(ReportedEventCoins(), ElementsAre("unknown 50", "piggy_party_reward 75", "unknown 50"));
  // Three levels won, and 175 coins from the three payments above.
  EXPECT_EQ(Coins(), 3 * kLevelCoins + 50 + 75 + 50);
}

TEST_F(Pass, ShowsOneRewardsBubbleAtATime) {
  LaunchWithStages(3);
  Do({"tap PassButton"});
  // Both rewards stand in the same row, the third, so no scrolling can close the first bubble; the
  // second tap must do it.
  const Node& first = Popup().StageRow(2).GetNode().At("FreeReward");
  const Node& second = Popup().StageRow(2).GetNode().At("PremiumReward");
  game.TapAt(first.WorldPosition());
  game.Wait(0.5f);
  ASSERT_TRUE(first.At("Bubble").IsActiveInTree());
  game.TapAt(second.WorldPosition());
  game.Wait(0.5f);
  EXPECT_FALSE(first.At("Bubble").IsActiveInTree());
  EXPECT_TRUE(second.At("Bubble").IsActiveInTree());
}

}  // namespace

}  // namespace Tamsel
