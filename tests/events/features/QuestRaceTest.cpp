/*
 * Runs the quest race from unlock to prize: joining puts the player among 100 runners, each win
 * moves the survivors one stone on, a loss starts a cooldown, and the seventh win shares out the
 * reward. The tests act through text commands and read the board's nodes, comparing what is drawn
 * with the runners the event model says are left. The board replays a result once when it is
 * opened, so how often it has been opened since the last level matters to what it shows.
 */
#include "events/features/quest/board/JellyQuestEventActivityPopup.h"
#include "events/model/EventsSystem.h"
#include "events/model/quest/LevelProgressionAchievementEvent.h"
#include "platform/backend/services/AchievementService.h"
#include "support/EventsPlaytest.h"

namespace Tamsel {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

constexpr char kInfo[] = "JellyQuestEventInfoPopup", kBoard[] = "JellyQuestEventActivityPopup";
constexpr char kEnroll[] = "JellyQuestEventEnrollPopup", kWinners[] = "JellyQuestEventRewardsPopup";
constexpr int kUnlockLevel = 24, kShare = 500;

struct QuestRace : EventsPlaytest {
  static LevelProgressionAchievementEvent& Quest() {
    return *GetSystem<EventsSystem>().GetGameplayEventById<LevelProgressionAchievementEvent>(
        LiveEventId::jelly_quest_event);
  }
  void Join() { Do({"home", "tap QuestButton", "tap Start", "tap TapToContinue"}); }
  // Reports the loss straight to the gameplay system instead of playing the level to its end.
  void LoseLevel() {
    Do({"home", "play"});
    GetSystem<BaseGameplaySystem>().OnLevelComplete(false, {});
    Do({"home"});
  }
  // Completes quest_01 to quest_06 through the service, so one real win finishes the seventh
  // stage. These stages earn no level coins.
  void SkipToLastStage() {
    for (int stage = 1; stage < 7; ++stage) {
      game.Await(
          GetSystem<AchievementService>().UpdateAchievementsAsync({{fmt::format("quest_0{}", stage), 1}}));
    }
  }

  std::string ButtonText() const { return TextsOf("QuestButton").at(0); }
  float BarFill() const { return Stage::Current().Root().At("QuestButton/Fill").Get<Image>().Fill(); }
  Node& Board() const { return FindOnStage<JellyQuestEventActivityPopup>()->GetNode(); }
  // Counts the fallen runners too while their nodes are still on the board, unlike Places, which
  // skips inactive ones.
  size_t RunnersShown() const { return Board().At("Players").ChildCount(); }
  /// For each runner still standing, the nearest stone: 0 is the ground.
  std::vector<size_t> Places() const {
    std::vector<size_t> places;
    for (const auto* runner : Board().FindAllInChildren<JellyQuestActivityPopupAvatar>()) {
      if (!runner->GetNode().IsActive()) continue;
      const auto distance = [&](const Node* stone) {
        return glm::length(stone->WorldPosition() - runner->GetNode().WorldPosition());
      };
      // Stones are told apart by their place among their siblings, and the board needs at least
      // one, since the minimum of an empty range is undefined.
      places.push_back(std::ranges::min(Board().At("Stones").Children(), {}, distance)->SiblingIndex());
    }
    return places;
  }
  /// Among the first 24, who alone are shown.
  static size_t RunnersLeft() {
    return std::ranges::count_if(Quest().GetCompetingPlayersStatus(),
                                 [](const auto& runner) { return runner.IsActive() && runner.EntryId < 24; });
  }
};

TEST_F(QuestRace, UnlocksEnrolsAndDropsRivalsAtEachWin) {
  LaunchAt(kUnlockLevel - 1);
  Do({"home"});
  EXPECT_FALSE(CanTap("QuestButton"));
  WinLevel(0);
  ASSERT_THAT(Popups(), ElementsAre(kInfo));
  Do({"home"});
  EXPECT_EQ(ButtonText(), "Start");

  Do({"tap QuestButton", "tap Start"});
  ASSERT_THAT(Popups(), ElementsAre(kBoard, kEnroll));
  EXPECT_THAT(TextsOf(kEnroll), Contains("100/100"));
  Do({"tap TapToContinue"});
  EXPECT_THAT(TextsOf(kBoard), IsSupersetOf({"0 / 7", "100 / 100"}));
  // A runner with no wins stands on stone 1, not on the ground, so after n wins the survivors are
  // on stone n + 1.
  EXPECT_EQ(Places(), std::vector<size_t>(24, 1));
  Do({"tap Info", "tap TapToContinue", "tap Close", "wait 1"});
  EXPECT_THAT(ButtonText(), testing::StartsWith("1d 10h"));

  WinLevel(0);
  EXPECT_FLOAT_EQ(BarFill(), 1.f / 7);
  Do({"tap QuestButton"});
  EXPECT_THAT(TextsOf(kBoard), IsSupersetOf({"1 / 7", "Well done! You are one step closer!"}));
  // The first opening after a win still has all 24 nodes, because it shows the rivals dropping
  // out; the second opening below has only the survivors.
  EXPECT_EQ(RunnersShown(), 24);
  EXPECT_LT(RunnersLeft(), 24);
  EXPECT_EQ(Places(), std::vector<size_t>(RunnersLeft(), 2));
  Do({"tap Close", "tap QuestButton"});
  EXPECT_EQ(RunnersShown(), RunnersLeft());
}

TEST_F(QuestRace, ReplaysALossOnceAndCoolsDownAcrossARestart) {
  LaunchAt(kUnlockLevel);
  Join();
  WinLevel(0);
  LoseLevel();
  Do({"tap QuestButton"});
  EXPECT_THAT(TextsOf(kBoard), Contains("You slipped! A new race starts soon."));
  // The fallen are still on the board during this replay, while those left stay on stone 2, where
  // the one win had brought them.
  EXPECT_GT(RunnersShown(), RunnersLeft());
  EXPECT_EQ(Places(), std::vector<size_t>(RunnersLeft(), 2));

  // The cooldown lasts 30 minutes and goes on through the restart: 600 seconds away leave a little
  // under 20 minutes, and 1140 + 60 more bring the total to 1800.
  Do({"kill", "launch", "home", "away 600", "tap QuestButton"});
  EXPECT_EQ(RunnersShown(), 0);
  EXPECT_THAT(ButtonText(), testing::StartsWith("19m"));
  Do({"away 1140", "wait 60", "settle"});
  // The board was open when the cooldown ended, and it has to close by itself.
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_EQ(ButtonText(), "Start");
}

TEST_F(QuestRace, CanBeJoinedAgainThoughTheReadingAfterItsResetFails) {
  expectedErrors = {"LevelProgressionAchievementEvent] ManuallyReset"};
  LaunchAt(kUnlockLevel);
  Join();
  WinLevel(0);
  LoseLevel();
  // Both lost requests are readings of the achievements, so the race is reset but the game cannot
  // read the fresh state at once. The button must offer a start all the same.
  game.Network().LoseNext(Loss::Request, 2, "achievements.list");
  Do({"tap QuestButton", "away 1800", "wait 1"});
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_EQ(ButtonText(), "Start");
  Join();
  EXPECT_THAT(TextsOf(kBoard), Contains("0 / 7"));
}

TEST_F(QuestRace, ANewRaceStartsAtTheFirstStoneThoughAWinWasNeverReplayed) {
  LaunchAt(kUnlockLevel);
  Join();
  WinLevel(0);
  // The board is never opened between the win and the long absence, so the win is still waiting to
  // be replayed when the next race begins.
  Do({"home", "away " + std::to_string(20 * kDay), "home"});
  EXPECT_EQ(ButtonText(), "Start");
  EXPECT_FLOAT_EQ(BarFill(), 0);
  Join();
  EXPECT_THAT(TextsOf(kBoard), IsSupersetOf({"0 / 7", "Win every level to reach the treasure!"}));
  // A leftover replay would put runners on stone 2 here.
  EXPECT_EQ(Places(), std::vector<size_t>(24, 1));
}

TEST_F(QuestRace, SharesItsPrizeAndReturnsInTheNextCycle) {
  LaunchAt(kUnlockLevel);
  Join();
  SkipToLastStage();
  WinLevel(0);
  ASSERT_THAT(Popups(), ElementsAre(kBoard, kWinners));
  EXPECT_THAT(TextsOf(kWinners),
              IsSupersetOf({"You are sharing the reward with 5 other players", "You Win:"}));
  Do({"tap TapToContinue"});
  EXPECT_THAT(TextsOf(kWinners), Contains(std::to_string(kShare)));
  Do({"tap TapToContinue"});
  EXPECT_THAT(Popups(), IsEmpty());
  // Only the last stage was won by playing, so the balance holds the coins of one level and one
  // share.
  EXPECT_EQ(TextsOf("JellyHomeScreen/Coins").at(0), std::to_string(kLevelCoins + kShare));
  EXPECT_TRUE(CanTap("CoinsPlus"));
  EXPECT_FALSE(CanTap("QuestButton"));
  // Exactly one claim may be reported, with the share the popup showed.
  EXPECT_THAT(Reported("lotusQuestClaim", "reward"), ElementsAre(testing::HasSubstr(R"("coins":500)")));

  Do({"away " + std::to_string(2 * kDay), "home"});
  EXPECT_EQ(ButtonText(), "Start");
}

TEST_F(QuestRace, PaysOnceOnAFlakyNetwork) {
  LaunchAt(kUnlockLevel);
  Join();
  SkipToLastStage();
  // The network turns bad only after the level has started, so the finish and the claim are what
  // must survive the losses.
  Do({"home", "play", "network flaky 0.3"});
  FinishLevel(0);
  Do({"home", "network on"});
  EXPECT_EQ(Player().coins, kLevelCoins + kShare);
}

}  // namespace

}  // namespace Tamsel
