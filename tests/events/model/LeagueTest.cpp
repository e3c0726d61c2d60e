/*
 * Follows the league through its states: joinable, in progress, finished when the end is known
 * only from the clock, claimable once the backend has been read, and joinable again after the
 * claim. Time is moved to just before a boundary and then run across it, and lost calls are aimed
 * at single writes to see what is reported.
 */
#include "EventsFixture.h"
#include "events/model/league/AbstractLeaderboardEvent.h"

namespace Tamsel {
namespace {

using enum LeaderboardEventState;

class LeagueTest : public EventsFixture {
 protected:
  LeagueTest() : EventsFixture(101) {}

  AbstractLeaderboardEvent& League() { return Get<AbstractLeaderboardEvent>(league_event); }
};

TEST_F(LeagueTest, JoinScoreClaimAndJoinAgain) {
  // A win before joining scores nothing.
  EXPECT_FALSE(Win()->contains(league_event));
  EXPECT_TRUE(Await(League().AttemptRoll()));
  EXPECT_EQ(be.stats.PublicStats().At("current_round").Value, 1);
  EXPECT_FALSE(Await(League().AttemptRoll()));
  EXPECT_THAT(log.errors, testing::ElementsAre("Event is not joinable, current state: InProgress"));

  // The server has the score although its answers are lost, so the retries must leave it at 900.
  be.network.LoseNext(Loss::Answer, 2);
  EXPECT_EQ(Finish({.LevelWon = true, .MultiplierModifier = 900})->at(league_event)->TotalCount, 900);
  // With the 0.2 seconds run on return, 0.8 remain, and the next 1.2 cross the end.
  AwayUntil(FromUnixSeconds(League().CurrentEvent()->EndTimeSec - 1));
  EXPECT_EQ(League().EventState(), InProgress);
  RunFor(1.2f);
  EXPECT_EQ(League().EventState(), Claimable);

  EXPECT_TRUE(Await(League().ClaimAsync()));
  EXPECT_EQ(League().CurrentEvent()->FindScore(be.server.UserId())->Score, 900);
  EXPECT_TRUE(League().CurrentEvent()->Reward);
  EXPECT_EQ(League().EventState(), Joinable);
  EXPECT_FALSE(Await(League().ClaimAsync()));
}

TEST_F(LeagueTest, AnUnclaimedPeriodWaitsWithoutPollingEvenWhenSwitchedOff) {
  Await(League().AttemptRoll());
  be.admin.SetEventsEnabled(false);
  // Subscribing gives one notice at once, which this start cancels out.
  int notices = -1;
  const auto observer = League().Subscribe([&](auto&) { ++notices; });
  // After the 0.2 and 2 seconds run, 0.8 remain until the next period starts.
  AwayUntil(FromUnixSeconds(League().CurrentEvent()->EndTimeSec) + 21 * 24h - 3s);
  RunFor(2);
  // The end of the period by the clock, and the one reading that follows it.
  EXPECT_EQ(notices, 2);
  RunFor(3);
  // One more reading as the next period starts.
  EXPECT_EQ(notices, 3);
  EXPECT_EQ(League().EventState(), Claimable);
}

TEST_F(LeagueTest, APeriodThatEndsOfflineIsOverUntilItsClaimCanBeRead) {
  Await(League().AttemptRoll());
  be.network.SetOff();
  AwayUntil(FromUnixSeconds(League().CurrentEvent()->EndTimeSec + 1));
  RunFor(2);
  // Offline, the clock alone can end the period, but whether there is something to claim has to be
  // read.
  EXPECT_EQ(League().EventState(), Finished);
  EXPECT_FALSE(League().IsEventInProgress());

  be.network.SetOn();
  // No call is made here: the league has to read again by itself.
  RunFor(30);
  EXPECT_EQ(League().EventState(), Claimable);
}

TEST_F(LeagueTest, WhatWasWrittenIsReportedThoughTheOtherWriteFailed) {
  Await(League().AttemptRoll());
  // Five losses use up the attempts of one update; four are still survived.
  be.network.LoseNext(Loss::Request, 5, "event_leaderboards.update");
  const auto withoutLeague = Win(10).value();
  EXPECT_FALSE(withoutLeague.contains(league_event));
  EXPECT_TRUE(withoutLeague.contains(block_collection_event));

  // This time the write arrives but goes unconfirmed, so it is left out of the result, and the
  // count of 20 shows up with the next reading.
  be.network.LoseNext(Loss::Answer, 5, "achievements.update");
  EXPECT_THAT(Win(10).value(), testing::ElementsAre(testing::Key(league_event)));
  RunFor(0.1f);
  EXPECT_EQ(Get(block_collection_event).CurrentStage()->Count, 20);
}

}  // namespace
}  // namespace Tamsel
