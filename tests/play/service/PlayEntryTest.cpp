/*
 * Enters levels through the whole game as a player would, with typed commands and taps, and then
 * reads the screen, the popups, the saved player and the reported events. The cases cover a normal
 * start, a start without lives, level lists that are broken or run out, and the league that
 * follows the last level. Levels reach the game through backend flags, which `Publish` fills when
 * a test needs a list of its own. Where an entry fails or is called off, the tests also check that
 * it took no life.
 */
#include "core/Constants.h"
#include "platform/backend/client/RetryPolicies.h"
#include "platform/backend/system/SystemsContainer.h"
#include "platform/storage/PreferencesStore.h"
#include "play/catalogue/LevelsSystem.h"
#include "play/service/JellyGameplaySystem.h"
#include "support/LevelPlay.h"

namespace Tamsel {

namespace {

using namespace testing;

struct PlayEntryTest : LevelPlay {
  /// Publishes the first `count` levels of a list of its own, the last of which may be `last`.
  void Publish(int version, int count, int minimumBuild = 0, std::optional<TestLevel> last = {}) {
    // Levels are keyed by their number as text, so `last` replaces the entry at `count` whatever
    // number it carries itself.
    Json chunk;
    for (int number = 1; number <= count; ++number)
      chunk[std::to_string(number)] = TestLevel{.number = number}.Text();
    if (last) chunk[std::to_string(count)] = last->Text();
    game.Admin().SetFlag("Levels", chunk.dump());
    // "Chunks" names the flag set just above, which is where the list itself lies.
    game.Admin().SetFlag(
        "LevelsVersion",
        Json{{"Version", version}, {"Chunks", Json::array({"Levels"})}, {"MinimumBuildNumber", minimumBuild}}
            .dump());
  }

  // Levels count from 1, so this is also the number of the last shipped level, and one more is a
  // level with no shipped copy.
  const int shippedLevels = static_cast<int>(LevelSet::ReadShipped().LevelList.size());
};

TEST_F(PlayEntryTest, ASecondPressDoesNothingAndBackingOutCostsNothing) {
  Launch(2, {});
  // Both presses come before the game settles, so the second arrives while the first is still
  // under way.
  for (int press = 0; press < 2; ++press) GetSystem<JellyGameplaySystem>().OnPlayButtonClicked().Detach();
  game.Settle();
  EXPECT_THAT(Popups(), ElementsAre("PreLevelBoosterPopup"));
  Do({"tap Close", "kill", "launch", "play"});
  EXPECT_EQ(Player().lives, 5);
  // The entry that was closed must not count as an attempt, so the level started after the
  // relaunch is still the first.
  EXPECT_THAT(Reported("levelStarted", "attemptNum"), ElementsAre("1"));
}

TEST_F(PlayEntryTest, AStoredCountOfAttemptsAtItsLimitStaysThere) {
  Launch(2, {});
  // One more than this does not fit in an int, so counting the next attempt must leave the number
  // as it is.
  Preferences().SetInt(Constants::LEVEL_ATTEMPTS, std::numeric_limits<int>::max());
  Do({"play"});
  EXPECT_EQ(Screen(), kLevel);
  EXPECT_THAT(Reported("levelStarted", "attemptNum"), ElementsAre("2147483647"));
}

TEST_F(PlayEntryTest, WithoutLivesTheOfferCountsDownClosesItselfAndLeavesAFirstLevelPlayerAtHome) {
  Launch(1, {.number = 1}, {"set lives 0"});
  EXPECT_THAT(Texts(), IsSupersetOf({"Level 1", "Out of lives!"}));
  // After 1790 seconds the countdown must show less than ten, and the 12 seconds waited below
  // outlast it.
  Do({"away 1790"});
  EXPECT_THAT(Texts(), Contains(MatchesRegex(".*00:0[0-9]")));
  Do({"wait 12", "settle"});
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_EQ(Screen(), kHome);
  Do({"play"});
  EXPECT_EQ(Screen(), kLevel);
}

TEST_F(PlayEntryTest, PastTheLastLevelComeTheLeagueAndItsRounds) {
  Launch(shippedLevels, {}, {"set events on", "flag ShuffledLevels [30, 40]"});

  // Closing the win's popup, in place of continuing, must open the league as well.
  Do({"play", "drop 1", "tap Close", "home", "tap Play"});
  EXPECT_THAT(Popups(), ElementsAre("JoinVovidiVareruzPopup"));
  Do({"play"});
  EXPECT_EQ(State()["level"]["movesLeft"], 20);
  Do({"drop 1"});
  EXPECT_THAT(Texts(), Contains("Round 1"));
  Do({"tap Continue", "home", "play"});
  // The first round plays 30 and the second 40, in the order of the flag, while the player's own
  // level stays one past the shipped list.
  EXPECT_THAT(Reported("levelStarted", "level"), ElementsAre(std::to_string(shippedLevels), "30", "40"));
  EXPECT_EQ(Player().level, shippedLevels + 1);
}

TEST_F(PlayEntryTest, ABrokenReplayOrderGivesWayToTheShippedOne) {
  expectedErrors = {"Failed to get levels feature flags"};
  const std::string shippedFirst = std::to_string(LevelSet::ReadShipped().ReplayOrder.at(0));
  // In turn: no levels at all, text that is not JSON, a level 0 where numbers start at 1, and a
  // number that is not whole.
  for (const char* order : {"[]", "abc", "[0, 5]", "[1.5]"}) {
    Launch(shippedLevels + 1, {}, {"set events on", std::string("flag ShuffledLevels ") + order});
    Do({"play"});
    EXPECT_EQ(Screen(), kLevel) << order;
    EXPECT_EQ(Reported("levelStarted", "level").back(), shippedFirst) << order;
    Do({"kill"});
  }
}

TEST_F(PlayEntryTest, ALevelFromLiveOperationsThatCannotBeReadGivesWayToTheOneThatCameWithTheGame) {
  Launch(2, TestLevel{.difficulty = "Easy"});
  Do({"play"});
  // The list counts from 0, so index 1 is level 2. Its move limit tells which copy was played.
  const LevelData shipped = LevelData::Parse(LevelSet::ReadShipped().LevelList.at(1));
  EXPECT_EQ(State()["level"]["movesLeft"], shipped.SpawnerData.MoveLimit);
  EXPECT_THAT(game.Warnings(), Contains(HasSubstr("Level 2 from Quillet cannot be read")));
}

TEST_F(PlayEntryTest, ALevelThatCannotBeReadAndCameWithNoCopyIsExplainedAndCostsNothing) {
  expectedErrors = {"Failed to read the level to play"};
  const int next = shippedLevels + 1;
  // The version rises with each pass, so the second list is newer than the first.
  int version = 50;
  for (const TestLevel& level : {TestLevel{.number = next, .moves = -5}, TestLevel{.difficulty = "Easy"}}) {
    Publish(version++, next, 0, level);
    Do({"set level " + std::to_string(next), "set tutorials done", "set events off", "launch"});
    Do({"tap Play"});
    EXPECT_THAT(Texts(), Contains("This level could not be loaded, please try again later."));
    Do({"tap Ok"});
    EXPECT_EQ(Screen(), kHome);
    EXPECT_THAT(Popups(), IsEmpty());
    // A level left marked as started would be charged at a later launch, so the mark must be
    // clear.
    EXPECT_EQ(Preferences().GetInt(Constants::STARTED_LEVEL), 0);
    Do({"kill"});
  }
  EXPECT_EQ(Player().lives, 5);
  EXPECT_THAT(game.Errors(), SizeIs(2));
}

TEST_F(PlayEntryTest, BeforeTheLeagueOpensTheEndOfTheListLooksForNewLevels) {
  // Three levels and a player at level 4 put the end of the list right behind the player.
  Publish(50, 3);
  Do({"set level 4", "set tutorials done", "launch", "home"});
  expectedErrors = {"No new levels available"};
  Do({"tap Play"});
  EXPECT_THAT(game.Errors(), SizeIs(1));
  EXPECT_THAT(Popups(), IsEmpty());

  Publish(51, 6, /*minimumBuild=*/999999);
  Do({"tap Play"});
  EXPECT_THAT(Texts(), Contains("Update game for more levels!"));
  // The same version as the one just held back for its build number, so having seen it once must
  // not stop the game from taking it now.
  Publish(51, 6);
  Do({"tap Close", "play"});
  EXPECT_EQ(State()["level"]["number"], 4);
}

/// In either board mode.
struct PastTheLastLevelTest : LevelPlay, WithParamInterface<bool> {
  PastTheLastLevelTest() : LevelPlay({.game = {.classic = GetParam()}}) {}
};

TEST_P(PastTheLastLevelTest, ALeagueThatCouldNotBeReadIsExplainedAndOpensOnceItArrives) {
  expectedErrors = {"[MainSystem] Failed to initialize", "Failed to refresh"};
  // The start gets through, but the events cannot be read, the league's record for a while longer.
  game.Network().LoseNext(Loss::Request, 3 * kNetworkTries, "achievements.list");
  // Fewer losses than for the events, counted in whole rounds of tries so that retrying within one
  // request does not get through.
  game.Network().LoseNext(Loss::Request, 2 * kNetworkTries, "event_leaderboards.get");
  Do({"set level 200", "set tutorials done", "set events on", "launch", "home", "tap Play"});
  EXPECT_THAT(Popups(), ElementsAre("ConnectionLostPopup"));
  EXPECT_THAT(Texts(), Contains("Please check your internet connection and try again."));
  Do({"tap Okay"});
  EXPECT_EQ(Player().level, 200);

  Do({"wait 60", "tap Play"});
  EXPECT_THAT(Popups(), ElementsAre("JoinVovidiVareruzPopup"));
}

// The parameter is the `classic` option, so true is named "Classic" and false "Jelly" in the test
// names.
INSTANTIATE_TEST_SUITE_P(Modes, PastTheLastLevelTest, Bool(),
                         [](const auto& mode) { return mode.param ? "Classic" : "Jelly"; });

}  // namespace

}  // namespace Tamsel
