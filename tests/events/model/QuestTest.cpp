/*
 * Plays the jelly quest inside the running game, from joining through wins, a loss and its
 * cooldown to the next race, and then tests the stored status by itself. The QuestTest cases drive
 * levels, relaunches and time through the fixture and read the outcome from the event. The
 * EnrollmentStatusTest cases need no game: they build a status, thin out or fit its rivals, and
 * pass it through JSON. In both, entry 0 of the player list is the player.
 */
#include "EventsFixture.h"
#include "events/model/quest/LevelProgressionAchievementEvent.h"

namespace Tamsel {
namespace {

using enum LevelProgressionEventState;

constexpr char kResetCall[] = "RPC_RESET_JELLY_QUEST_ACHIEVEMENT";

int64_t Running(const std::vector<PlayerStatus>& runners) {
  return std::ranges::count_if(runners, &PlayerStatus::IsActive);
}

class QuestTest : public EventsFixture {
 protected:
  QuestTest() : EventsFixture(24) {}

  // Looked up anew at each call, so that no test holds a reference to the event across a Launch.
  LevelProgressionAchievementEvent& Quest() {
    return Get<LevelProgressionAchievementEvent>(jelly_quest_event);
  }
  bool Enroll() { return Await(Quest().AttemptEnroll()); }
  void LoseAtTheSecondStage() {
    ASSERT_TRUE(Enroll());
    Win();
    Finish({.LevelWon = false});
  }
};

TEST_F(QuestTest, SevenWinsAfterJoiningShareThePrize) {
  // A win before joining counts for nothing: the stage stays quest_01 and all 100 runners stay
  // active.
  Win();
  EXPECT_EQ(Quest().CurrentStage()->Id, "quest_01");
  EXPECT_EQ(Running(Quest().GetCompetingPlayersStatus()), 100);
  EXPECT_TRUE(Enroll());
  EXPECT_FALSE(Enroll());

  for (int i = 0; i < 6; ++i) Win();
  EXPECT_LT(Running(Quest().GetCompetingPlayersStatus()), 20);
  // Read after the sixth win, so that the difference holds the seventh win's coins alone.
  const int64_t coins = be.admin.Player().coins;
  Win();
  EXPECT_EQ(be.admin.Player().coins, coins + 500);
  Launch();
  EXPECT_EQ(Quest().EventState(), Completed);
  EXPECT_EQ(Running(Quest().GetCompetingPlayersStatus()), 6);

  AwayUntil(clock.Now() + 10 * 24h);
  EXPECT_EQ(Quest().EventState(), Joinable);
  EXPECT_EQ(Running(Quest().GetCompetingPlayersStatus()), 100);
}

TEST_F(QuestTest, ALossCoolsDownAcrossARestartAndTheRaceStartsOver) {
  LoseAtTheSecondStage();
  EXPECT_EQ(Quest().GetCompetingPlayersStatus()[0].FailedStageId, "quest_02");
  // The cooldown lasts about 1800 s, as 1798 s with 2 s left show below; 600 s into it, joining is
  // still refused.
  clock.Advance(10min);
  Launch();
  EXPECT_FALSE(Enroll());

  double cooldownLeft = 0, eventLeft = 0;
  const auto cooldown =
      Quest().OnFailCooldownTimerTick.Subscribe([&](double left, auto&&...) { cooldownLeft = left; });
  const auto countdown =
      Quest().OnActiveTimerTick.Subscribe([&](double left, auto&&...) { eventLeft = left; });
  AwayUntil(FromUnixSeconds(Quest().LastFailTime() + 1798));
  EXPECT_EQ(Quest().EventState(), AwaitingCooldown);
  EXPECT_NEAR(cooldownLeft, 2, 0.5);
  EXPECT_NEAR(eventLeft, Quest().CurrentEvent()->ExpireTimeSec - ToUnixSeconds(clock.Now()), 1);
  RunFor(3.2f);
  EXPECT_EQ(Quest().EventState(), Joinable);
  EXPECT_EQ(Quest().CurrentStage()->Id, "quest_01");
  EXPECT_EQ(Running(Quest().GetCompetingPlayersStatus()), 100);
}

TEST_F(QuestTest, AFailedResetStaysInCooldownAndIsTriedAgain) {
  LoseAtTheSecondStage();
  // An hour outlasts the cooldown, but the state changes only once the reset gets through: not yet
  // after 5 s, but by 20 s.
  be.network.LoseNext(Loss::Request, 5, kResetCall);
  AwayUntil(clock.Now() + 1h);
  RunFor(5);
  EXPECT_EQ(Quest().EventState(), AwaitingCooldown);
  RunFor(15);
  EXPECT_EQ(Quest().EventState(), Joinable);
  EXPECT_EQ(Quest().CurrentStage()->Id, "quest_01");
}

TEST_F(QuestTest, ADamagedStatusStartsAfreshFromTheFirstStage) {
  Enroll();
  Win();
  Preferences().SetString(LevelProgressionAchievementEvent::kEnrollmentStatusKey, R"({"EventState":"InPro)");
  Launch();
  EXPECT_EQ(Quest().EventState(), Joinable);
  // Joining after the damage needs the reset call too, so losing its requests fails the first
  // attempt.
  be.network.LoseNext(Loss::Request, 5, kResetCall);
  EXPECT_FALSE(Enroll());
  EXPECT_TRUE(Enroll());
  EXPECT_EQ(Quest().CurrentStage()->Id, "quest_01");
}

TEST(EnrollmentStatusTest, AboutAThirdOfTheRivalsFallAndNeverThePlayer) {
  const struct {
    int rivals, fewest, most;
  } cases[] = {{0, 0, 0}, {1, 1, 1}, {4, 2, 2}, {20, 6, 9}};
  // Shared by all runs, so that each draws other rivals, while the fixed seed makes a failure
  // repeatable. With 20 rivals, 6 to 9 fall, which leaves 12 to 15 of the 21 runners.
  RandomSource random(7);
  for (const auto& [rivals, fewest, most] : cases) {
    for (int run = 0; run < 30; ++run) {
      EnrollmentStatus status;
      status.GeneratePlayersStatus(rivals + 1);
      status.CutDownPlayersListOnLevelWin("s", random);
      EXPECT_THAT(rivals + 1 - Running(status.PlayersStatus),
                  testing::AllOf(testing::Ge(fewest), testing::Le(most)));
      EXPECT_TRUE(status.PlayersStatus[0].IsActive());
    }
  }
}

TEST(EnrollmentStatusTest, FittingDropsTheFirstRivalsAndRevivesTheLast) {
  EnrollmentStatus status{.EventState = InProgress, .FailCount = 2, .ExpiryTime = 30, .FailTime = 4};
  status.GeneratePlayersStatus(4);
  status.FitPlayersListOnEventComplete(2, "last");
  // Fitting to 2 dropped rivals 1 and 2; fitting to 3 revives rival 2. A revived entry still
  // writes its FailedStageId, while one that never fell writes none.
  status.FitPlayersListOnEventComplete(3, "last");
  const std::string stored =
      R"({"EventState":"InProgress","FailCount":2,"ExpiryTime":30,"FailTime":4,"PlayersStatus":[)"
      R"({"AvatarId":0,"EntryId":0},{"FailedStageId":"last","AvatarId":1,"EntryId":1},)"
      R"({"FailedStageId":"","AvatarId":2,"EntryId":2},{"AvatarId":3,"EntryId":3}]})";
  EXPECT_EQ(status.ToJson(), stored);
  EXPECT_EQ(EnrollmentStatus::FromJson(stored)->ToJson(), stored);

  status.PlayersStatus[3].AvatarId = 17;
  EXPECT_FALSE(EnrollmentStatus::FromJson(status.ToJson()));
}

TEST(EnrollmentStatusTest, CountsAndTimesThatNoRaceCouldReachReadAsDamaged) {
  // Each refused row changes one field of the sound first row. The largest values are refused
  // because another loss, or the cooldown added to the time, would overflow.
  const std::pair<const char*, bool> fields[] = {{R"("FailCount":2,"FailTime":4)", true},
                                                 {R"("FailCount":2147483647,"FailTime":4)", false},
                                                 {R"("FailCount":-1,"FailTime":4)", false},
                                                 {R"("FailCount":2,"FailTime":9223372036854775807)", false},
                                                 {R"("FailCount":2,"FailTime":-4)", false}};
  for (const auto& [field, sound] : fields) {
    const std::string stored = fmt::format(
        R"({{"EventState":"AwaitingCooldown",{},"ExpiryTime":30,"PlayersStatus":[{{"AvatarId":0,"EntryId":0}}]}})",
        field);
    EXPECT_EQ(EnrollmentStatus::FromJson(stored).has_value(), sound) << stored;
  }
}

}  // namespace
}  // namespace Tamsel
