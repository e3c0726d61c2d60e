// A won level is never lost: however the game ends after the winning move, and whatever fails on the way, the
// next launch finds the progress of exactly one win and every life.
#include <filesystem>

#include "platform/backend/client/RetryScope.h"
#include "platform/backend/server/Call.h"
#include "platform/backend/server/Database.h"
#include "platform/backend/services/EconomyService.h"
#include "platform/backend/services/LiveOpsService.h"
#include "platform/backend/system/ConnectivityMonitor.h"
#include "platform/backend/system/SystemsContainer.h"
#include "platform/storage/DeviceStorage.h"
#include "platform/storage/PreferencesStore.h"
#include "play/service/LevelReservedFile.h"
#include "playtest/JellyLevel.h"
#include "support/FullDisk.h"
#include "support/TestRuntime.h"
#include "support/WinEndings.h"
#include "support/WriteProtection.h"

namespace Tamsel {

namespace {

using PendingResultTest = WinEndings;

void DropToWin(Playtest& game) { JellyLevel::Drop(game, 1); }

constexpr int kPlayerLevel = 30;

TEST_F(PendingResultTest, AJellyWinSurvivesAnEndAtAnyMomentAfterItsMove) {
  const TestLevel level;
  const NextLaunch win = OneWin(level, kPlayerLevel, DropToWin);
  ASSERT_EQ(win.level, kPlayerLevel + 1);
  ASSERT_GT(win.events, 0);
  ASSERT_EQ(win.lives, 5);

  for (const Moment& moment : BothEndings({{"as the move begins", After(0)},
                                           {"while the move plays", After(0.1f)},
                                           {"during the fireworks", After(0.6f)},
                                           {"as the fireworks end", After(1.2f)},
                                           {"on the result popup", [](Playtest& game) { game.Settle(); }},
                                           {"behind the loading cover", HomewardFor(0.5f)},
                                           {"during the coin flight home", HomewardFor(2.5f)}})) {
    SCOPED_TRACE(std::string(moment.name) + (moment.ending == Ending::Quit ? ", quit" : ", killed"));
    Enter(level, kPlayerLevel);
    DropToWin(game);
    moment.reach(game);
    EXPECT_EQ(Relaunch(moment.ending), win);
    // Nothing is sent twice, and the level is not played again.
    EXPECT_EQ(Relaunch(), win);
    EXPECT_EQ(Screen(), kHome);
  }
}

TEST_F(PendingResultTest, AJellyWinWhoseWritesAllFailIsSentWhenTheNetworkIsBack) {
  const TestLevel level;
  const NextLaunch win = OneWin(level, kPlayerLevel, DropToWin);
  ExpectFailedCalls();

  struct Case {
    const char* name;
    std::function<void(PendingResultTest&)> thenOnline;
    bool sentInTheRun = false;
  };
  for (const Case& when : std::initializer_list<Case>{
           {"in the same run", [](PendingResultTest& test) { test.Do({"network on", "wait 5"}); }, true},
           {"at the next launch", [](PendingResultTest& test) { test.Do({"kill"}); }},
           {"at the next launch after a quit", [](PendingResultTest& test) { test.Do({"quit"}); }}}) {
    SCOPED_TRACE(when.name);
    Enter(level, kPlayerLevel);
    DropToWin(game);
    Do({"network off", "settle", "tap Continue"});
    EXPECT_EQ(Screen(), kHome);
    EXPECT_EQ(Player().level, kPlayerLevel) << "nothing reached the backend";
    when.thenOnline(*this);
    EXPECT_EQ(Player().level, when.sentInTheRun ? win.level : kPlayerLevel);
    EXPECT_EQ(Relaunch(), win);
  }
}

TEST_F(PendingResultTest, AJellyWinOnAFullDiskIsKeptWhileTheGameRunsAndWrittenOnceThereIsSpace) {
  const TestLevel level;
  const NextLaunch win = OneWin(level, kPlayerLevel, DropToWin);
  expectedErrors = {"Failed to", "[Storage]"};

  for (const Ending ending : {Ending::Kill, Ending::Quit}) {
    SCOPED_TRACE(ending == Ending::Quit ? "quit" : "killed");
    Enter(level, kPlayerLevel);
    {
      const FullDisk full;
      DropToWin(game);
      Do({"settle", "tap Continue"});
      EXPECT_EQ(Screen(), kHome);
      EXPECT_THAT(Texts(), testing::Contains("Storage full"));
      Do({"tap Okay", "wait 200"});
      // Six tries after pauses: a disk that stays full does not use up those that end in giving up.
      const auto kept = LevelReservedFile(SystemsContainer::Current()->Logger()).Results();
      ASSERT_EQ(kept.size(), 1);
      EXPECT_EQ(kept[0].Sends, 1);
    }
    EXPECT_EQ(Player().level, kPlayerLevel) << "nothing reached the backend";
    // On the disk soon after space returns, though the next send may be a minute away.
    Do({"wait 2"});
    EXPECT_FALSE(Preferences().HasRefusedChanges());
    const PreferencesStore written(game.GetOptions().game.dataDir + "/preferences.jsonl");
    EXPECT_EQ(written.GetString("pending-results"), Preferences().GetString("pending-results"));
    // The pauses have grown to their longest.
    Do({"wait 60"});
    EXPECT_EQ(Player().level, win.level) << "sent in the same run";
    // The life at stake was given back on the device too.
    EXPECT_EQ(Relaunch(ending), win);
  }
}

TEST_F(PendingResultTest, AJellyWinThatTheStorageRefusedIsBookedOnceAndCostsNoLife) {
  const TestLevel level;
  ExpectBookedWhateverTheStorageRefused(level, kPlayerLevel, DropToWin);
}

TEST_F(PendingResultTest, AWinThatPaysNoCoinsIsDoneWithOnceItsWritesAreConfirmed) {
  Enter(TestLevel{.paysCoins = false}, kPlayerLevel);
  DropToWin(game);
  Do({"settle", "tap Continue"});
  EXPECT_EQ(Relaunch().level, kPlayerLevel + 1);
  EXPECT_THAT(LevelReservedFile(SystemsContainer::Current()->Logger()).Results(), testing::IsEmpty());
}

TEST_F(PendingResultTest, AWriteWhoseAnswersWereLostIsNotPaidAgainByTheNextLaunch) {
  const TestLevel level;
  const NextLaunch win = OneWin(level, kPlayerLevel, DropToWin);
  ExpectFailedCalls();

  // An evening's play on a line whose answers are lost, in calls that the backend does apply, can come
  // between: more writes and events than any other id is remembered for.
  for (const int callsBetween : {0, 1100}) {
    SCOPED_TRACE(std::to_string(callsBetween) + " writes and events between");
    Enter(level, kPlayerLevel);
    // Every try reaches the backend, and no answer comes back.
    for (const char* write : {"economy.level_won", "leaderboard.write", "achievements.update"})
      game.Network().LoseNext(Loss::Answer, 5, write);
    DropToWin(game);
    Do({"settle", "tap Continue"});
    std::vector<Task<>> between;
    for (int call = 0; call < callsBetween; ++call) {
      between.push_back(GetSystem<LiveOpsService>().Client().SendEventAsync({"tap", UtcNow(), "", {}}));
      between.push_back(GetSystem<StatsService>().UpdateStatsAsync({{"taps", 1, StatOperator::Delta}}));
    }
    game.Await(WhenAll(std::move(between)));
    EXPECT_EQ(Relaunch(), win);

    int64_t remembered = 0;
    game.Admin().EditPlayer([&](Call& call) {
      remembered = std::stoll(*call.Db().First("SELECT count(*) FROM requests WHERE memory = 'kept'"));
    });
    EXPECT_EQ(remembered, 0) << "the ids of a result that is done are released";
  }
}

TEST_F(PendingResultTest, AResultThatTheOlderVersionKeptIsBookedOnceWhicheverOfItsWritesReachedTheBackend) {
  const TestLevel level;
  const NextLaunch win = OneWin(level, kPlayerLevel, DropToWin);
  ExpectFailedCalls();

  struct Case {
    const char* name;
    bool statsReached;
    bool coinsReached;
  };
  for (const Case& reached : {Case{"neither", false, false}, Case{"the stats", true, false},
                              Case{"the coins", false, true}, Case{"both", true, true}}) {
    SCOPED_TRACE(std::string(reached.name) + " reached the backend before the update");
    Enter(level, kPlayerLevel);
    Do({"network off"});
    DropToWin(game);
    Do({"settle", "tap Continue"});
    const auto kept = LevelReservedFile(SystemsContainer::Current()->Logger()).Results();
    ASSERT_EQ(kept.size(), 1);
    const PendingLevelResult& result = kept[0];
    // The older version kept the same result, without the marks that it knew nothing of.
    Json stored = Json::parse(Preferences().GetString("pending-results"));
    for (Json& entry : stored) {
      entry.erase("AsOneWin");
      entry.erase("Sent");
    }
    LevelReservedFile(SystemsContainer::Current()->Logger()).ForgetResult(result.SessionId);
    const std::string record = DeviceStorage::Current().ReservedFilePath("level");

    // It sent the stats and the coins apart, and the answers of those that reached the backend were lost.
    // Their ids are those that it put on the wire: the write's lasting scope, and within it the scope of the
    // network's retries.
    Do({"network on", "wait 2"});
    std::vector<StatChange> changes = result.Progression;
    for (const auto& [kind, count] : result.Collected)
      changes.push_back({kind + "_collected", count, StatOperator::Delta});
    if (reached.statsReached) {
      game.Await(RetryScope(result.RequestId + "/stats/scope/1").Attempt([&] {
        return GetSystem<StatsService>().UpdateStatsAsync(changes);
      }));
    }
    if (reached.coinsReached) {
      game.Await(RetryScope(result.RequestId + "/coins/scope/1").Attempt([&] {
        return GetSystem<EconomyService>().GrantAsync({{"coins", result.Coins}});
      }));
    }

    // Its device held the result in the preferences' journal alone: it had no record of the level.
    Do({"kill"});
    {
      PreferencesStore journal(game.GetOptions().game.dataDir + "/preferences.jsonl");
      journal.SetString("pending-results", stored.dump());
      journal.Save();
      ASSERT_FALSE(journal.HasRefusedChanges());
    }
    std::filesystem::remove(record);

    // The first launch of this version loses the answers too, and keeps the result in the level's reserved
    // file from then on, whose copy the next launch reads: it must still send the writes apart.
    for (const char* write : {"stats.update", "economy.grant"})
      game.Network().LoseNext(Loss::Answer, 5, write);
    Relaunch();
    EXPECT_THAT(LevelReservedFile(SystemsContainer::Current()->Logger()).Results(), testing::SizeIs(1));
    EXPECT_EQ(Relaunch(), win);
    EXPECT_THAT(LevelReservedFile(SystemsContainer::Current()->Logger()).Results(), testing::IsEmpty());
  }
}

TEST_F(PendingResultTest, AWinSentAgainWhileTheLevelsEndStillSendsItIsPaidOnce) {
  const TestLevel level;
  const NextLaunch win = OneWin(level, kPlayerLevel, DropToWin);
  ExpectFailedCalls();

  // The line is back while the level's end still tries the coins of the win, and the kept results are sent
  // again, this one too: its try gets through between two of the first send's, whose answers are lost.
  Enter(level, kPlayerLevel);
  for (const Loss loss : {Loss::Answer, Loss::None, Loss::Answer})
    game.Network().LoseNext(loss, 1, "economy.level_won");
  DropToWin(game);
  game.RunUntil([&] { return Player().coins > 100; }, "the win's coins to reach the backend");
  SystemsContainer::Current()->Connectivity()->OnConnectivityChanged(true);
  Do({"settle", "tap Continue"});
  EXPECT_EQ(Relaunch(), win);
}

TEST_F(PendingResultTest, AWinForgottenWhileThePreferencesCannotBeWrittenIsNotPaidAgainByTheNextLaunch) {
  const TestLevel level;
  const NextLaunch win = OneWin(level, kPlayerLevel, DropToWin);
  expectedErrors = {"Failed to", "[Storage]"};

  Enter(level, kPlayerLevel);
  DropToWin(game);
  Do({"network off", "settle", "tap Continue"});
  {
    // The backend takes the result, and the device cannot write down that it is done with it.
    WriteProtection protection(game.GetOptions().game.dataDir + "/preferences.jsonl");
    if (!protection.Holds()) GTEST_SKIP() << "The file system cannot protect a file.";
    Do({"network on", "wait 5"});
    ASSERT_EQ(Player().level, win.level) << "sent in the same run";
    Do({"kill"});
  }
  EXPECT_EQ(Relaunch(), win) << "the next launch sends it again, and the backend still knows its ids";
}

TEST_F(PendingResultTest, AWinKeptWhileItsLifeIsStillAtStakeCostsTheLifeAtNoLaunch) {
  const TestLevel level;
  const NextLaunch win = OneWin(level, kPlayerLevel, DropToWin);
  ExpectFailedCalls();

  Enter(level, kPlayerLevel);
  Do({"network off"});
  DropToWin(game);
  Do({"settle", "kill"});
  {
    // As an older version left a kill between keeping the win and taking its life off the stake.
    ManualClock clock{*ParseUtc("2027-01-04T12:00:00Z")};
    RecordingLogger log;
    // Its disk worker finishes the reserved file's write as it ends.
    const Runtime runtime(clock, log, 1);
    const DeviceStorage storage(game.GetOptions().game.dataDir);
    RecordingLogger logger;
    const std::vector<PendingLevelResult> kept = LevelReservedFile(logger).Results();
    ASSERT_EQ(kept.size(), 1U);
    LevelReservedFile(logger).Change([&](LevelReservedFileContents& record) {
      record.Stake = kept[0].SessionId;
      record.Ended.clear();
    });
  }
  EXPECT_EQ(Relaunch(), win);
  EXPECT_EQ(Relaunch(), win) << "the booked win takes its stake with it";
}

TEST_F(PendingResultTest, TheCoinsShownHoldWhatAWinsEventStagePaid) {
  TestLevel level;
  level.moves = 1;
  ExpectFailedCalls();

  struct Case {
    const char* name;
    std::function<void(PendingResultTest&)> thirdWin;
  };
  for (const Case& when : std::initializer_list<Case>{
           {"sent at the next launch",
            [](PendingResultTest& test) {
              test.Do({"network off"});
              DropToWin(test.game);
              test.Do({"settle", "tap Continue", "home", "quit", "network on", "launch", "home"});
            }},
           {"sent when the network is back",
            [](PendingResultTest& test) {
              test.Do({"network off"});
              DropToWin(test.game);
              test.Do({"settle", "tap Continue", "home", "network on", "wait 5", "home"});
            }},
           {"after the won popup was closed", [](PendingResultTest& test) {
              DropToWin(test.game);
              test.Do({"settle", "tap Close", "home"});
            }}}) {
    SCOPED_TRACE(when.name);
    Enter(level, kPlayerLevel);
    for (int win = 0; win < 2; ++win) {
      DropToWin(game);
      Do({"settle", "tap Continue", "home", "play"});
    }
    when.thirdWin(*this);
    ASSERT_EQ(Player().coins, 100 + 3 * 50 + 75) << "the third win fills the first stage of the piggy party";
    EXPECT_THAT(Texts(), testing::Contains("325")) << "on the home screen";
    Do({"tap ShopTab"});
    EXPECT_THAT(Texts(), testing::Contains("325")) << "in the shop";
  }
}

}  // namespace

}  // namespace Tamsel
