/*
 * Plays the collection event through the whole game: levels won give jellies, jellies fill the
 * stages of a ladder, and the rewards are claimed in popups on the home screen. The tests compare
 * three views of the same payment, namely the progress bar, the coin counter and what the backend
 * holds. Several of them lose requests or answers, kill the game or let days pass between the win
 * and the claim, where a reward could be lost or paid twice.
 */
#include "events/features/collection/BoardItemCollectionEventUIHandler.h"
#include "events/features/collection/RewardLadderStage.h"
#include "platform/engine/widgets/ScrollView.h"
#include "support/EventsPlaytest.h"

namespace Tamsel {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

constexpr char kClaim[] = "EventRewardsClaimPopup", kInfo[] = "ZizazAvaruEventInfoPopup";
/// Fills the first five stages: 50 coins, a hammer, lives, a glove and a chest of 150 coins, lives and a
/// hammer.
constexpr int kUpToTheChest = 60 + 120 + 150 + 200 + 250;

struct Collection : EventsPlaytest {
  std::string Progress() const { return TextsOf("CollectionBar").at(0); }
  std::string CoinsShown() const { return TextsOf("JellyHomeScreen/Coins").at(0); }
  // Counts the reward icons that the claim shows at the moment. A chest is not among them, as it
  // is opened in a step of its own.
  size_t IconsRevealed() const { return Stage::Current().Root().FindAllInChildren<RevealedReward>().size(); }
  int64_t Owned(const std::string& item) { return Player().items[item]; }
};

TEST_F(Collection, UnlocksWithOneIntroductionAndLeadsFromItsLadderIntoALevel) {
  LaunchAt(9);
  EXPECT_FALSE(CanTap("CollectionBar"));

  // This win leads to level 10, where the event opens. Its 40 jellies came too early to count, so
  // the bar starts at 0/60.
  WinLevel(40);
  ASSERT_THAT(Popups(), ElementsAre(kInfo));
  EXPECT_THAT(TextsOf(kInfo), IsSupersetOf({"Collect 60 jellies to win this reward!", "0/60", "6d 10h"}));
  Do({"tap Continue"});
  EXPECT_EQ(Screen(), kHome);
  // A second visit to the home screen must not bring the introduction again.
  Do({"tap ShopTab", "tap HomeTab"});
  EXPECT_THAT(Popups(), IsEmpty());

  Do({"tap CollectionBar", "tap Info", "tap Play"});
  EXPECT_THAT(Popups(), ElementsAre("PreLevelBoosterPopup"));
}

TEST_F(Collection, ShowsOneClaimInTheMiddleOfTheFillAndSeveralAfterIt) {
  LaunchAt(10);
  WinLevel(30);
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_EQ(Progress(), "30/60");

  // 30 + 45 = 75 jellies: 60 fill the first stage and 15 go on to the second. The bar halts at
  // 60/60 until the claim is closed, and the counter leaves out the 50 coins until then.
  WinLevel(45);
  ASSERT_THAT(Popups(), ElementsAre(kClaim));
  EXPECT_EQ(Progress(), "60/60");
  EXPECT_THAT(TextsOf(kClaim), Contains("50"));
  EXPECT_EQ(CoinsShown(), std::to_string(2 * kLevelCoins));
  Do({"tap Backdrop"});
  EXPECT_EQ(Progress(), "15/120");
  EXPECT_EQ(CoinsShown(), std::to_string(2 * kLevelCoins + 50));

  // 105 complete the 120 of the second stage, 150 fill the third and 20 remain. Two full stages
  // give one claim with two icons.
  WinLevel(105 + 150 + 20);
  EXPECT_EQ(Progress(), "20/200");
  EXPECT_EQ(IconsRevealed(), 2);
  Do({"tap Backdrop", "tap CollectionBar"});
  const auto rows = Stage::Current().Root().FindAllInChildren<RewardLadderStage>();
  ASSERT_EQ(rows.size(), 15);
  for (const int number : {3, 4, 5}) {
    // The ladder lists the last stage first, so stage 3 of 15 is at index 12. Stages before the
    // fourth are completed, and the fourth, now being filled, shines.
    const Node& row = rows[15 - number]->GetNode();
    EXPECT_EQ(row.At("Completed").IsActive(), number < 4);
    EXPECT_EQ(row.At("Shine").IsActive(), number == 4);
  }
  // The list opens at the current stage, which is 3 of the 14 steps above the first.
  EXPECT_NEAR(rows[0]->GetNode().FindInParents<ScrollView>()->NormalizedPosition(), 3.f / 14, 1e-3);
}

TEST_F(Collection, TheRewardsExplanationGivesWayToAPopup) {
  constexpr char kExplanation[] = "Coins buy boosters, lives and extra moves.";
  LaunchAt(10);
  WinLevel(30);
  Do({"tap CollectionReward"});
  EXPECT_THAT(Texts(), Contains(kExplanation));
  Do({"tap CollectionBar"});
  EXPECT_THAT(Popups(), ElementsAre("EventRewardsPopup"));
  EXPECT_THAT(Texts(), Not(Contains(kExplanation)));

  Do({"tap Close", "tap CollectionReward"});
  EXPECT_THAT(Texts(), Contains(kExplanation));
}

TEST_F(Collection, OpensAChestOnceEvenWhenTheAnswerIsLost) {
  LaunchAt(10);
  const int64_t hammers = Owned("booster_hammer");
  WinLevel(kUpToTheChest);
  EXPECT_EQ(IconsRevealed(), 4);
  // The backend takes the chest, but the game does not hear of it and asks again. The repeated
  // call must not pay a second time.
  game.Network().LoseNext(Loss::Answer, 1, "inventory.consume");
  Do({"tap Backdrop"});
  EXPECT_THAT(TextsOf(kClaim), ElementsAre("Tap to open"));
  Do({"tap Backdrop"});
  EXPECT_THAT(Texts(), IsSupersetOf({"150", "15m", "Tap to claim"}));
  Do({"tap Backdrop"});

  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_EQ(Progress(), "0/300");
  EXPECT_EQ(CoinsShown(), std::to_string(kLevelCoins + 50 + 150));
  // One hammer comes from the second stage and one from the chest.
  EXPECT_EQ(Owned("booster_hammer"), hammers + 2);
  EXPECT_EQ(Owned("chest_wood"), 0);
}

TEST_F(Collection, AChestThatCannotBeOpenedWaitsForTheNextVisit) {
  expectedErrors = {"Failed to open a chest"};
  LaunchAt(10);
  WinLevel(kUpToTheChest);
  // Here the requests themselves are lost, so the backend still holds the chest. The claim must
  // close all the same, and the next visit offers it again.
  game.Network().LoseNext(Loss::Request, 10, "inventory.consume");
  Do({"tap Backdrop", "tap Backdrop"});
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_EQ(Owned("chest_wood"), 1);

  Do({"tap ShopTab", "tap HomeTab"});
  EXPECT_THAT(TextsOf(kClaim), ElementsAre("Tap to open"));
  Do({"home"});
  EXPECT_EQ(CoinsShown(), std::to_string(kLevelCoins + 50 + 150));
}

TEST_F(Collection, AChestIsOpenedThoughNoAnswerToldOfIt) {
  expectedErrors = {"Failed to update achievements"};
  LaunchAt(10);
  // The stages are filled on the backend while the game sees only a failure. The chest must still
  // be found.
  game.Network().LoseNext(Loss::Answer, 5, "achievements.update");
  WinLevel(kUpToTheChest);
  EXPECT_THAT(TextsOf(kClaim), ElementsAre("Tap to open"));
}

TEST_F(Collection, TheCounterShowsWhatWasPaidThoughEveryAnswerWasLost) {
  expectedErrors = {"Failed to update achievements", "Failed to open a chest due to network error"};
  LaunchAt(10);
  game.Network().LoseNext(Loss::Answer, 5, "achievements.update");
  WinLevel(60);
  EXPECT_EQ(CoinsShown(), std::to_string(kLevelCoins + 50));

  WinLevel(kUpToTheChest - 60);
  // The chest is opened and paid with every answer lost, so the counter has to learn of the 150
  // coins in another way than from the answer.
  game.Network().LoseNext(Loss::Answer, 10, "inventory.consume");
  Do({"home"});
  EXPECT_EQ(CoinsShown(), std::to_string(2 * kLevelCoins + 50 + 150));
}

TEST_F(Collection, ChestsLeftByAKillAreOpenedAtTheNextStart) {
  LaunchAt(10);
  WinLevel(kUpToTheChest);
  // The kill comes before any tap on the claim. The two added chests show that all chests held are
  // opened at the start, not just the one from the ladder.
  Do({"kill", "set item chest_gold 2", "launch"});
  ASSERT_THAT(Popups(), ElementsAre(kClaim));
  Do({"home"});
  EXPECT_EQ(Player().coins, kLevelCoins + 50 + 150 + 2 * 500);
  EXPECT_EQ(Owned("chest_wood") + Owned("chest_gold"), 0);
}

TEST_F(Collection, EndsUnderAnOpenLadderAndReturnsInLaterCycles) {
  LaunchAt(10);
  WinLevel(30);
  Do({"tap CollectionBar"});
  // Long enough to end the running event but not to begin the next one, which takes the hour added
  // below. The 30 jellies are not carried over.
  game.Away(6 * kDay + 11 * kHour);
  Do({"settle"});
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_FALSE(CanTap("CollectionBar"));

  game.Away(kHour);
  Do({"settle"});
  EXPECT_EQ(Progress(), "0/60");

  // The bar still shows a later stage of an old cycle when this level's claim arrives.
  WinLevel(60 + 100);
  Do({"home", "play"});
  game.Away(21 * kDay);
  Do({"settle"});
  FinishLevel(70);
  ASSERT_THAT(Popups(), ElementsAre(kClaim));
  EXPECT_EQ(Progress(), "60/60");
  Do({"tap Backdrop"});
  EXPECT_EQ(Progress(), "10/120");
}

TEST_F(Collection, PaysEverythingOnceAndHidesAfterItsLastStageOnAFlakyNetwork) {
  expectedErrors = {"Failed to"};
  LaunchAt(10);
  Do({"home", "play", "network flaky 0.3"});
  // Enough jellies to fill the whole ladder at once, so every reward is paid over the bad network.
  FinishLevel(100'000);
  Do({"home", "network on", "tap ShopTab", "home"});

  // Exact equality catches both a lost and a doubled payment: 350 coins from stages and 900 from
  // chests.
  EXPECT_EQ(Player().coins, kLevelCoins + (50 + 100 + 200) + (150 + 250 + 500));
  EXPECT_EQ(CoinsShown(), std::to_string(Player().coins));
  EXPECT_FALSE(CanTap("CollectionBar"));
}

}  // namespace

}  // namespace Tamsel
