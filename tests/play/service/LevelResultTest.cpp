/*
 * Plays levels by scripted commands and checks what the end of a level leaves behind: lives,
 * coins, level reached, boosters, reported events and what is on screen. A test usually sets the
 * player and the board with Launch, drives the game with Do, and then reads the result back
 * through helpers such as Player, Texts and Popups. Faults such as lost answers are queued before
 * the command that runs into them. Many tests end with a further kill and launch, because a cost
 * booked twice, or booked late, shows only there.
 */
#include "core/Constants.h"
#include "events/model/EventsSystem.h"
#include "events/model/achievements/AbstractAchievementEvent.h"
#include "home/screen/JellyHomeScreen.h"
#include "platform/backend/services/AchievementService.h"
#include "platform/backend/services/StatsService.h"
#include "platform/backend/system/SystemsContainer.h"
#include "platform/engine/templates/TemplateLibrary.h"
#include "play/service/JellyGameplaySystem.h"
#include "playtest/Sight.h"
#include "support/JournalLines.h"
#include "support/LevelPlay.h"
#include "ui/UISystem.h"
#include "ui/dialogs/LoadingPopup.h"

namespace Tamsel {

namespace {

using namespace testing;

struct LevelResultTest : LevelPlay {
  static int64_t Stat(const std::string& name) {
    return GetSystem<StatsService>().PublicStats().ValueOr(name).Value;
  }

  // With one move and a goal out of reach, the first drop uses up the moves and cannot win.
  const TestLevel lost{.moves = 1, .goal = TestLevel::kUnreachableGoal};
};

TEST_F(LevelResultTest, ANewAccountGoesStraightIntoLevelOneAndItsWinPaysOnce) {
  UseLevel({.number = 1});
  Do({"launch"});
  ASSERT_EQ(Screen(), kLevel);
  EXPECT_THAT(Popups(), IsEmpty());
  Do({"kill", "set tutorials done", "launch"});
  const PlayerSummary before = Player();
  // The kill above happened inside level one, yet it has cost no life.
  EXPECT_EQ(before.lives, 5);

  // The win's answer is lost, so it is sent twice.
  game.Network().LoseNext(Loss::Answer, 1, "economy.level_won");
  Do({"drop 1"});
  EXPECT_THAT(Texts(), IsSupersetOf({"Level 1", "You win:", "90"}));
  Do({"tap Continue"});
  EXPECT_EQ(Screen(), kHome);
  // A win paid for both sends would show 180 more instead of 90.
  EXPECT_EQ(Player().coins, before.coins + 90);
  EXPECT_EQ(Player().level, 2);
  EXPECT_EQ(Player().lives, 5);
  EXPECT_GT(Stat("Jelly_collected"), 0);
  EXPECT_THAT(Reported("levelCompleted", "reward"), ElementsAre("90"));
}

TEST_F(LevelResultTest, MeetingTheGoalOnTheLastMoveWinsAndLevelElevenAsksForNotifications) {
  // Starting from zero coins makes the wallet equal to the win's pay, so the 50 below needs no
  // snapshot from before.
  Launch(10, {.moves = 1}, {"set coins 0"});
  Do({"play", "drop 1", "tap Close"});
  EXPECT_EQ(Screen(), kHome);
  // The extra parentheses keep the macro from splitting its arguments at the comma between the
  // template arguments.
  EXPECT_EQ(std::pair(Player().level, Player().coins), (std::pair<int64_t, int64_t>(11, 50)));
  EXPECT_THAT(JournalLines(game.GetOptions().game.dataDir), Contains(HasSubstr("requestPermission")));
}

TEST_F(LevelResultTest, ALossAndAQuitCostOneLifeEachAndEndTheStreak) {
  // The streak starts above zero, so the 0 read after the loss shows a reset and not merely an
  // unset stat.
  Launch(15, lost, {"set stat win-streak 2"});
  Do({"play", "drop 3", "tap Close", "tap Close"});
  EXPECT_THAT(Texts(), Contains("Out of moves!"));
  Do({"tap Close", "tap Quit"});
  EXPECT_THAT(Texts(), Contains(MatchesRegex("4 .*left!")));
  EXPECT_EQ(Stat(Constants::WIN_STREAK), 0);

  // Inside the level, closing the choice of boosters plays too.
  Do({"tap Try Again", "tap Close"});
  EXPECT_EQ(State()["level"]["movesLeft"], 1);
  AskToLeave();
  Do({"tap Quit", "tap Close"});
  EXPECT_EQ(Screen(), kHome);
  EXPECT_THAT(Reported("levelFailed", "failReason"), ElementsAre("out_of_moves", "opted_quit"));
  EXPECT_THAT(Reported("levelStarted", "attemptNum"), ElementsAre("1", "2"));

  // Five lives less one for the loss and one for the quit leave three. The kill happens on the
  // home screen, so this launch takes no further life.
  Do({"kill", "launch"});
  EXPECT_EQ(Player().lives, 3);
  EXPECT_EQ(Player().level, 15);
}

TEST_F(LevelResultTest, LosingWithNoLifeLeftToTakeIsNoFailure) {
  Launch(15, lost);
  Do({"play"});
  // The lives are emptied only once the level is running, so the quit below finds none to take.
  game.Admin().SetLives(0);
  AskToLeave();
  Do({"tap Quit", "tap Close"});
  EXPECT_EQ(Screen(), kHome);
  EXPECT_THAT(Texts(), Not(Contains("FULL")));
}

TEST_F(LevelResultTest, AKillInALevelCostsOneLifeAtTheNextStartOnly) {
  Launch(15, lost);
  Do({"play", "kill"});
  // The kill itself books nothing; the life goes when the next launch finds the level unfinished.
  EXPECT_EQ(Player().lives, 5);
  // The first round takes the life, 5 to 4. The second must leave it at 4, which fails if the
  // launch does not clear what it has booked.
  for (int start = 0; start < 2; ++start) {
    Do({"launch", "kill"});
    EXPECT_EQ(Player().lives, 4);
  }
}

TEST_F(LevelResultTest, ABoosterUsedInALevelThatAKillEndsIsTakenOnce) {
  expectedErrors = {"Failed to"};
  struct Case {
    const char* name;
    std::function<void(LevelResultTest&)> beforeTheKill;
  };
  for (const Case& when : std::initializer_list<Case>{
           {"before anything was sent", [](LevelResultTest&) {}},
           {"while the backend takes the use and its answers are lost", [](LevelResultTest& test) {
              // The use is started without waiting for it, and the run stops as soon as the
              // backend counts 2 hammers. The kill then falls after the backend has applied the
              // use but before the device has had an answer, so the next launch may send it again.
              test.game.Network().LoseNext(Loss::Answer, 5, "inventory.consume");
              GetSystem<JellyGameplaySystem>().ConsumeBoosters().Detach();
              test.game.RunUntil([&] { return test.Player().items.at("booster_hammer") == 2; },
                                 "the use to reach the backend");
            }}}) {
    SCOPED_TRACE(when.name);
    // Hammers and lives are set anew because the case before leaves 2 and 4 behind.
    Launch(20, {.moves = 9, .goal = TestLevel::kUnreachableGoal},
           {"set item booster_hammer 3", "set lives 5"});
    Do({"play", "use booster_hammer 0 0"});
    when.beforeTheKill(*this);
    Do({"kill", "launch", "home"});
    EXPECT_EQ(Player().items.at("booster_hammer"), 2);
    EXPECT_EQ(Player().lives, 4);
    // Sent once: the next launch has nothing more to take.
    Do({"kill", "launch", "home"});
    EXPECT_EQ(Player().items.at("booster_hammer"), 2);
    Do({"quit"});
  }
}

TEST_F(LevelResultTest, ABoosterUsedInALevelThatEndsOfflineIsTakenOnceTheLineIsBack) {
  expectedErrors = {"Failed to"};
  // The hammer's blow reaches the goal of a level with a goal that can be reached.
  struct Ending {
    const char* name;
    int goal;
    std::vector<std::string> steps;
  };
  for (const Ending& ending :
       std::initializer_list<Ending>{{"won by the blow", 1, {"settle", "tap Continue"}},
                                     {"left", TestLevel::kUnreachableGoal, {"home"}}}) {
    SCOPED_TRACE(ending.name);
    Launch(20, {.moves = 9, .goal = ending.goal}, {"set item booster_hammer 3", "set lives 5"});
    Do({"network off", "play", "use booster_hammer 0 0"});
    for (const std::string& step : ending.steps) Do({step});
    // Still 3, as the use cannot reach the backend while the network is off.
    EXPECT_EQ(Player().items.at("booster_hammer"), 3);
    Do({"network on", "wait 5"});
    EXPECT_EQ(Player().items.at("booster_hammer"), 2);
    // Sent once: neither the line's next return nor the next launch takes it again.
    Do({"network off", "network on", "wait 5", "kill", "launch", "home", "wait 5"});
    EXPECT_EQ(Player().items.at("booster_hammer"), 2);
    Do({"quit"});
  }
}

TEST_F(LevelResultTest, ALevelThatEndsBehindTheQuitQuestionEndsOnce) {
  Launch(2, {.moves = 1});
  // The loss is reported twice, once behind the question and once after the quit. The win is
  // reported only after the quit, when it comes too late to count.
  for (const bool wins : {false, true}) {
    Do({"play"});
    auto& gameplay = GetSystem<JellyGameplaySystem>();
    AskToLeave();
    // What the board would report as its last move settles.
    const auto offer = gameplay.TriggerOutOfMovesFlow();
    if (!wins) gameplay.OnLevelComplete(false, {});
    game.Settle();
    EXPECT_THAT(Popups(), SizeIs(1));
    Do({"tap Quit"});
    gameplay.OnLevelComplete(wins, {});
    // The offer of more moves must finish with a refusal; one left open would keep its caller
    // waiting.
    EXPECT_FALSE(game.Await(offer));
    Do({"tap Close"});
    EXPECT_THAT(Popups(), IsEmpty());
    // Each round costs exactly one life, 5 to 4 and then 4 to 3, and the late win leaves the level
    // at 2.
    EXPECT_EQ(Player().lives, wins ? 3 : 4);
    EXPECT_EQ(Player().level, 2);
  }
}

TEST_F(LevelResultTest, ALevelWhoseGoalsAreMetCannotBeQuit) {
  Launch(2, {});
  Do({"play"});
  // The condition does the work here: on the first check that finds no jelly left to collect, it
  // asks to leave and then returns true, so it asks once. It has to be waiting before the drop, to
  // catch the moment between the goal being met and the popup.
  const Task<> watcher = WaitUntil([&] {
    if (State()["level"]["goals"]["Jelly"] != 0) return false;
    GetSystem<JellyGameplaySystem>().PauseMenuLeaveGameInvoked();
    return true;
  });
  Do({"drop 1"});
  // Without this, the test would also pass if the request to leave had never been made.
  EXPECT_TRUE(watcher.IsDone());
  EXPECT_THAT(Popups(), SizeIs(1));
  EXPECT_THAT(Texts(), Contains("You win:"));
}

TEST_F(LevelResultTest, AWinFeedsTheLiveEventsWhatItsPopupShows) {
  Launch(30, {}, {"set events on"});
  Do({"home", "play", "drop 1"});
  // Two jellies and ten for each move left; then a key and a hammer, but no second row for the premium pass.
  EXPECT_THAT(Texts(), AllOf(Contains("42"), Contains("1").Times(2)));
  // The count is spread over the event's stages, so they are summed: 2 jellies and 4 moves left at
  // ten each make 42.
  int64_t collected = 0;
  for (const auto& stage : GetSystem<AchievementService>().Find("block_collection_event")->SubAchievements)
    collected += stage.Count;
  EXPECT_EQ(collected, 42);
}

TEST_F(LevelResultTest, OnlyANewLevelReachedIsToldToTheLiveEventsOnTheWayHome) {
  const auto collection = [] {
    return GetSystem<EventsSystem>().GetGameplayEventById<AbstractAchievementEvent>(
        LiveEventId::block_collection_event);
  };
  // Below the event's first level: only the way home could tell them another.
  constexpr int kUntold = 1;
  struct Case {
    const char* name;
    TestLevel level;
    std::vector<std::string> commands;
    bool told;
  };
  for (const auto& [name, level, commands, told] :
       {Case{"a loss", lost, {"play", "drop 3", "tap Close", "tap Quit", "tap Close", "home"}, false},
        Case{"a win", {}, {"play", "drop 1", "tap Continue", "home"}, true},
        // Home as after a loss, but the level reached has moved on all the same.
        Case{"a win whose result is closed", {}, {"play", "drop 1", "tap Close", "home"}, true}}) {
    Launch(30, level, {"set events on"});
    Do({"home"});
    // The event must be active at level 30 first, or its being inactive after the next line would
    // prove nothing.
    ASSERT_TRUE(collection()->IsEventActive()) << name;
    GetSystem<EventsSystem>().SetCurrentLevel(kUntold);
    for (const std::string& command : commands) game.Run(command);
    // Active again means that the way home passed on a level. After a loss the player is still at
    // 30, nothing is passed on, and the event stays at the untold level.
    EXPECT_EQ(collection()->IsEventActive(), told) << name;
    Do({"quit"});
  }
}

TEST_F(LevelResultTest, TheCoverOnTheWayHomeOpensOnTheStillHomeScreenBeforeTheWinIsShown) {
  Launch(5, {});
  const int64_t before = Player().coins;
  Do({"play", "drop 1"});
  // The win is already in the wallet before Continue is tapped, so the home screen has a known
  // range to count through, from the old amount to this one.
  const int64_t wallet = Player().coins;
  ASSERT_GT(wallet, before);
  game.TapAt(Sight::FindButton(game.GetEngine().GetStage(), "Continue").value().point);

  bool coveredAtShow = false;
  const auto shown = GetSystem<UISystem>().OnScreenShown.Subscribe([&](const IScreen& screen) {
    if (screen.Name() == kHome) coveredAtShow = std::ranges::count(Sight::Popups(), "LoadingPopup") > 0;
  });
  // Frame by frame, once the cover is up: whatever it lets through, and the coins that the home screen
  // counts.
  bool covered = false, levelBared = false;
  std::vector<std::string> counts;
  const auto* home = FindOnStage<JellyHomeScreen>(Search::IncludeInactive);
  const Label& amount = home->GetNode().At("Coins/Amount").Get<Label>();
  game.RunUntil(
      [&] {
        const auto* cover = FindOnStage<LoadingPopup>();
        covered |= cover != nullptr;
        // Nothing counts as seen through until the cover has appeared once; after that, a missing
        // cover and a partly transparent one both do.
        const bool seeThrough = covered && (!cover || cover->GetNode().Alpha() < 1);
        levelBared |= seeThrough && Screen() == kLevel;
        // Only changes are kept, so a label that stands still for many frames adds one entry.
        if (seeThrough && (counts.empty() || counts.back() != amount.VisibleText()))
          counts.push_back(amount.VisibleText());
        return home->TakesInput();
      },
      "the home screen to take input");

  EXPECT_FALSE(coveredAtShow);
  EXPECT_FALSE(levelBared);
  // More than two entries means at least one amount between the first and the last: the coins
  // count up and do not jump.
  ASSERT_THAT(counts, SizeIs(Gt(2)));
  EXPECT_EQ(counts.front(), std::to_string(before));
  EXPECT_EQ(counts.back(), std::to_string(wallet));
  // Compared as numbers, since as text "90" would sort after "100".
  EXPECT_TRUE(std::ranges::is_sorted(counts, {}, [](const std::string& count) { return std::stoi(count); }));
}

TEST_F(LevelResultTest, ALevelThatCannotBeSetUpLeadsHomeAndCostsNoLife) {
  Launch(5, {});
  // An empty node replaces the gameplay scene, so setting the level up fails after the player has
  // chosen to play.
  game.GetEngine().Templates().Define("scenes/JellyGameplayScene", "<Node/>");
  expectedErrors = {"Failed to set level 5 up"};
  Do({"tap Play", "tap Play"});
  EXPECT_EQ(Screen(), kHome);
  EXPECT_THAT(Popups(), IsEmpty());
  // A life left at stake by the failed start would be taken at this launch, as after a kill inside
  // a level.
  Do({"kill", "launch"});
  EXPECT_EQ(Player().lives, 5);
}

TEST_F(LevelResultTest, OfflineTheWayHomeStillEnds) {
  Launch(5, {});
  expectedErrors = {""};
  // The level is entered online and the line drops before the winning move, so the win and the way
  // home both run without a backend.
  Do({"play", "network off", "drop 1", "tap Continue"});
  EXPECT_EQ(Screen(), kHome);
  EXPECT_THAT(Popups(), IsEmpty());
}

}  // namespace

}  // namespace Tamsel
