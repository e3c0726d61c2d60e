/*
 * Checks which services each analytics call reaches, under which names and with which properties.
 * Calls go through the fixture's analytics object or straight to a sink; the simulated SDKs write
 * what they get to a journal on disk, and the backend keeps the live-operations events. Sent
 * compares both records before and after a call and reduces the new part to one line of text.
 * Further tests cover lost connections, SDKs that fail to start, and the session recording.
 */
#include "core/config/CustomLogger.h"
#include "core/integrations/SessionRecordingSystem.h"
#include "core/integrations/SocialSystem.h"
#include "support/CoreServicesFixture.h"

namespace Tamsel {
namespace {

using namespace testing;

struct AnalyticsTest : CoreServicesFixture {
  /// What `operation` sends: the live-operations event as "name(value)", then each SDK's entry, all joined by
  /// " | ". Checks on the way that every service is given the same properties, which are left in
  /// `properties`.
  std::string Sent(const std::function<void()>& operation) {
    // Neither record is cleared between calls, so the sizes taken here mark where the entries of
    // this operation begin.
    const size_t journalBefore = SdkJournal::Read(dataDir.Path()).size();
    const size_t eventsBefore = backend.admin.LiveOpsEvents().size();
    operation();
    // The operations return before their sends are finished; this short run of game time lets them
    // complete.
    RunFor(0.1f);
    const auto journal = SdkJournal::Read(dataDir.Path());
    const auto events = backend.admin.LiveOpsEvents();
    std::vector<std::string> sent;
    PropertyMap texts;
    properties.clear();
    for (const auto& entry : std::span(journal).subspan(journalBefore)) {
      sent.push_back(entry.Sdk + " " + entry.Action + " " + entry.Name);
      // The AppServices fields serve as the reference for the other services. This relies on their
      // entry coming before the Telemetry one in the journal, as it does in the expected texts;
      // otherwise `texts` would still be empty at the comparison below.
      if (entry.Sdk == "AppServices") texts = entry.Fields;
      if (entry.Action == "design") EXPECT_EQ(ToTexts(entry.Fields), texts);
      // A later design entry overwrites the AppServices one, so typed values win where there are
      // any. JellyDropped thus leaves {"level":7,"round":2}, while CoinSpent, which has no design
      // entry, leaves "7" and "2" as texts.
      if (entry.Sdk == "AppServices" || entry.Action == "design") properties = ToJsonText(entry.Fields);
    }
    // Done after the journal loop because the metadata is compared with the finished `texts`. If
    // no AppServices entry was written, the event must carry no metadata at all.
    for (const auto& event : std::span(events).subspan(eventsBefore)) {
      // Inserted at the front, so the live-operations event leads the line. Two events from one
      // operation would come out in reverse order.
      sent.insert(sent.begin(), event.Name + "(" + event.Value + ")");
      EXPECT_THAT(PropertyMap(event.Metadata.begin(), event.Metadata.end()),
                  UnorderedElementsAreArray(texts));
    }
    return fmt::to_string(fmt::join(sent, " | "));
  }

  // Replaced by each call of Sent, so read it before the next one. It stays empty if neither an
  // AppServices nor a design entry was written.
  std::string properties;
};

TEST_F(AnalyticsTest, EachEventReachesItsServicesWithItsNamesAndKeys) {
  auto& a = analytics;
  const LevelAttemptReport attempt{7, 2, 3, "normal", true, "base", 20, "s", 4, "v", "m", {{"hammer", 1}}};
  const EventStageReport stage{7, 2, "g", "e", "r", "s", "v"};
  // The level events share their first and last keys but put their own in between: LevelComplete
  // its reward, LevelFail its reason. Hence the split into `head` and `tail`.
  const std::string head =
      R"({"level":"7","round":"2","attemptNum":"3","difficulty":"normal","isTutorial":"True",)";
  // Has no closing brace, so that a case can append further keys. The inventory is JSON text
  // inside a JSON string, which is why its quotes are escaped.
  const std::string tail =
      R"("variant":"base","moves":"20","levelSessionId":"s","livesAvailable":"4","levelVersion":"v",)"
      R"("levelsMetaVersion":"m","playerInventory":"{\"hammer\":1}")";
  // Numbers stand unquoted here because these events end with a design entry, which keeps the
  // types. The coin events below have none, so their numbers are compared as texts.
  const std::string stageKeys =
      R"({"level":7,"round":2,"stage":"g","eventId":"e","reward":"r","sessionId":"s","levelVersion":"v"})";
  const std::string coinKeys = R"({"level":"7","round":"2","reason":"why","amount":"-5","levelVersion":"v"})";
  // For events that go to live operations, AppServices and Telemetry alike, each under its own
  // name.
  const auto everywhere = [](const char* liveOps, const char* suite, const char* design) {
    return fmt::format("{} | AppServices event {} | Telemetry design {}", liveOps, suite, design);
  };
  // Each case holds a call, the line Sent must return and the properties it must leave. The cases
  // run in order on one analytics object, so state carries over: the previous screen is blank
  // because ScreenViewed is called once, and the events after ShutdownAsync must still go out.
  // Install is expected to send nothing.
  const std::tuple<std::function<void()>, std::string, std::string> cases[] = {
      {[&] { a.Install(); }, "", ""},
      {[&] { a.AppLaunch(); }, "gameOpened() | AppServices event login | Attribution event wb3kto", "{}"},
      {[&] { a.ShutdownAsync().Detach(); },
       everywhere("gameClosed()", "logout", "gameClosed") + " | Attribution event pm7dua", "{}"},
      {[&] { a.TutorialBegin("T", 9); },
       "tutorialStarted(9) | AppServices event tutorial_begin | Telemetry progressionStart tutorial:T | "
       "Attribution event ra2vne",
       R"({"id":"T"})"},
      {[&] { a.TutorialStepCompleted("T", "S"); },
       "tutorialStepCompleted(S) | AppServices event tutorial_step_complete | "
       "Telemetry progressionComplete tutorial:T:S | Attribution event kx9fel",
       R"({"id":"T","stepId":"S"})"},
      {[&] { a.TutorialEnd("T", 9); },
       "tutorialCompleted(9) | AppServices event tutorial_complete | "
       "Telemetry progressionComplete tutorial:T | Attribution event ub4mzi",
       R"({"id":"T"})"},
      {[&] { a.ScreenViewed("Home"); }, everywhere("screenViewed(Home)", "screen_viewed", "screenViewed"),
       R"({"screenName":"Home","screenBefore":""})"},
      {[&] { a.SdkInitialization("n", "ok", 5); }, everywhere("sdkInit()", "sdk_init", "sdkInit"),
       R"({"name":"n","result":"ok","duration":5})"},
      {[&] { a.LevelStart(attempt); },
       "levelStarted(7) | AppServices event level_start | Telemetry progressionStart 7", head + tail + "}"},
      {[&] { a.LevelComplete(attempt, 40, 88, 60); },
       "levelCompleted(7) | AppServices event level_complete | Telemetry progressionComplete 7 | "
       "Attribution event ec5pjo",
       head + R"("reward":"40",)" + tail + R"(,"blocksCollected":"88","averageFPS":"60"})"},
      {[&] { a.LevelFail(attempt, "quit", 60); },
       "levelFailed(7) | AppServices event level_fail | Telemetry progressionFail 7",
       head + R"("failReason":"quit",)" + tail + R"(,"averageFPS":"60"})"},
      {[&] { a.AddMoves(7, 2, "base", 3, "0", 900, "s", "v"); },
       everywhere("addMoves(7)", "add_moves", "addMoves"),
       R"({"level":"7","round":2,"variant":"base","attemptNumber":3,"stage":"0","coins":900,)"
       R"("levelSessionId":"s","levelVersion":"v"})"},
      {[&] { a.JellyDropped(7, 2); }, everywhere("JellyDrop(7)", "jelly_drop", "JellyDrop"),
       R"({"level":7,"round":2})"},
      {[&] { a.ZizazAvaruStageCompleted(stage); },
       everywhere("ZizazAvaruStageCompleted(7)", "block_crush_stage_completed", "ZizazAvaruStageCompleted"),
       stageKeys},
      {[&] { a.PiggyPartyStageCompleted(stage); },
       everywhere("PiggyPartyStageCompleted(7)", "piggy_party_stage_completed", "PiggyPartyStageCompleted"),
       stageKeys},
      {[&] { a.PremiumPassActivated(7, 2, "g"); },
       everywhere("premiumPassActivated(7)", "premium_pass_activated", "PremiumPassActivated"),
       R"({"level":"7","round":2,"stage":"g"})"},
      {[&] { a.JellyPassStageCompleted(stage, 1); },
       everywhere("gamePassStageCompleted(7)", "game_pass_stage_completed", "GamePassStageCompleted"),
       R"({"level":7,"round":2,"stage":"g","eventId":"e","premiumPassOn":1,"reward":"r",)"
       R"("sessionId":"s","levelVersion":"v"})"},
      {[&] { a.JellyPassClaim(7, 2, "g", "e", "r"); },
       everywhere("gamePassClaim(7)", "game_pass_claim", "GamePassClaim"),
       R"({"level":7,"round":2,"stage":"g","eventId":"e","reward":"r"})"},
      {[&] { a.LotusQuestEnter(7, 2, "e"); },
       everywhere("lotusQuestEnter(7)", "lotus_quest_enter", "LotusQuestEnter"),
       R"({"level":7,"round":2,"eventId":"e"})"},
      {[&] { a.LotusQuestStageCompleted(stage, 1); },
       everywhere("lotusQuestStageFinished(7)", "lotus_quest_stage_finished", "LotusQuestStageFinished"),
       R"({"level":7,"round":2,"stage":"g","stageCondition":1,"eventId":"e","sessionId":"s","levelVersion":"v"})"},
      {[&] { a.LotusQuestClaim(7, 2, "e", "r"); },
       everywhere("lotusQuestClaim(7)", "lotus_quest_claim", "LotusQuestClaim"),
       R"({"level":7,"round":2,"eventId":"e","reward":"r"})"},
      {[&] { a.VovidiVareruzClaim(2, 5, "e", "r"); },
       everywhere("VovidiVareruzClaim(2)", "league_claim", "VovidiVareruzClaim"),
       R"({"round":2,"stage":5,"eventId":"e","reward":"r"})"},
      {[&] { a.VovidiVareruzEnter(2, "e"); },
       everywhere("VovidiVareruzEnter(2)", "league_enter", "VovidiVareruzEnter"),
       R"({"round":2,"eventId":"e"})"},
      {[&] { a.ABTestEnter("n", "B"); }, "AppServices event ab_test_enter | Telemetry design ABTestEnter",
       R"({"name":"n","variant":"B"})"},
      {[&] { a.CoinSpent(7, 2, "why", -5, "v"); }, "coinSpent(7) | AppServices event coin_spent", coinKeys},
      {[&] { a.CoinReceived(7, 2, "why", -5, "v"); }, "coinReceived(7) | AppServices event coin_received",
       coinKeys},
      {[&] { a.BoosterUsed(7, 2, "n", "base", 3, false, "s", "v"); },
       "boosterActivated(7) | AppServices event booster_activated",
       R"({"level":"7","round":"2","name":"n","variant":"base","attemptNum":"3","isTutorial":"False",)"
       R"("levelSessionId":"s","levelVersion":"v"})"},
  };
  for (const auto& [operation, services, keys] : cases) {
    // Sent has to run in a statement of its own before the next check, as it is what fills
    // `properties`.
    EXPECT_EQ(Sent(operation), services);
    EXPECT_EQ(properties, keys) << services;
  }
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(AnalyticsTest, ALiveOpsEventIsRetriedCountsOnceAndIsDroppedInTheEnd) {
  // Two answers are lost although the requests arrive, so the event is sent again. The single
  // stored event expected further down shows that the repeats are not counted.
  backend.network.LoseNext(Loss::Answer, 2);
  analytics.JellyDropped(7, 2);
  RunFor(1);
  EXPECT_THAT(log.infos, Contains("Sending Analytics Event: JellyDrop\n{\"level\":\"7\",\"round\":\"2\"}"));

  backend.network.SetOff();
  // With the network off this event is tried, logged as an error and given up, so the backend
  // still holds just the one for level 7.
  analytics.JellyDropped(8, 2);
  RunFor(5);
  EXPECT_THAT(backend.admin.LiveOpsEvents(), SizeIs(1));
  EXPECT_THAT(
      log.errors,
      ElementsAre(
          StartsWith("Failed to send Quillet event due to network error: "),
          StartsWith(
              "Failed to send analytics event: JellyDrop\n8\n{\"level\":8,\"round\":2}\nwith error: ")));
  // Both calls reach AppServices, since its journal does not depend on the backend's network.
  EXPECT_THAT(Journal("AppServices event"), SizeIs(2));
}

TEST_F(AnalyticsTest, SdksThatCannotStartHoldNothingUp) {
  sdks.AppServices.Conditions = {"Missing", "token"};
  sdks.Social.Conditions.CanInitialize = false;
  auto& social = systems.Emplace<SocialSystem>(sdks.Social);
  // The expected errors arise during this call, so both conditions have to be set and the social
  // system added before it.
  backend.Refresh();
  EXPECT_THAT(log.errors, ElementsAre(EndsWith("Dependency status = Missing"),
                                      EndsWith("Failed to initialize social SDK.")));
  EXPECT_FALSE(appServices.IsInitialized() || social.IsInitialized());
  EXPECT_THAT(pushTokens, IsEmpty());
  // The logger's line must reach the crash log even while AppServices is not initialised.
  CustomLogger().Warn("still {}", "heard");
  EXPECT_THAT(Journal("AppServices crashLog"), ElementsAre(EndsWith("[Warnning] still heard")));

  sdks.AppServices.Conditions.DependencyStatus = AppServicesSdk::kAvailable;
  // A second refresh tries again what failed: AppServices now starts and hands over its push
  // token. Attribution had already started the first time and must not start twice.
  backend.Refresh();
  EXPECT_THAT(pushTokens, ElementsAre("token"));
  EXPECT_THAT(Journal("Attribution start"), SizeIs(1));
}

TEST_F(AnalyticsTest, TheSessionRecordingGetsTheLogOnlyWhileItRecords) {
  // Both rounds log the same line but one entry is expected, so one of the keys starts no
  // recording. Each recording is destroyed at the end of its round and cannot pick up the line of
  // the next.
  for (const char* key : {"", "secret"}) {
    SessionRecordingSystem recording(sdks.SessionRecording, key);
    Await(recording.InitializeAsync());
    EngineLog().Warn("line");
  }
  EXPECT_THAT(
      Journal("SessionRecording event"),
      ElementsAre(
          R"(SessionRecording event Warning {"properties":"{\"type\":\"Warning\",\"message\":\"line\",\"stackTrace\":\"\"}"})"));
}

TEST_F(AnalyticsTest, TheStandardSinkEventsTakeEachSdksOwnForm) {
  // Fields not named here keep their defaults; the tutorial mark, for instance, comes out as
  // "False".
  const SinkLevel level{
      .Level = 3, .AttemptNum = 2, .Type = "main", .Variant = "b", .Moves = 9, .LevelSessionId = "s"};
  // Calls both sinks through their common base, one after the other, so the journal lists the
  // AppServices entries first and the Telemetry entries after them.
  for (AnalyticsSinkBase* sink : std::initializer_list<AnalyticsSinkBase*>{&appServices, &telemetry}) {
    Await(sink->LevelCompleteAsync(level, 70, {{"coins", 5}}));
    Await(sink->LevelAbandonAsync(level));
    Await(sink->PowerUpUsedAsync(level, "hammer"));
    Await(sink->RewardedVideoShownAsync({"ad", "shop", "net"}, 3));
  }
  // Four calls give four AppServices entries but three from Telemetry, which writes nothing for an
  // abandoned level. AppServices turns numbers into texts, while Telemetry keeps them and joins
  // type, level and variant into "main:3:b". ElementsAre also fails on an extra entry.
  EXPECT_THAT(
      Journal(),
      ElementsAre(
          R"(AppServices event level_complete {"level":"3","attemptNum":"2","type":"main","isTutorial":"False",)"
          R"("score":"70","reward":"{\"coins\":5}","variant":"b","moves":"9","levelSessionId":"s"})",
          R"(AppServices event level_abandon {"level":"3","attemptNum":"2","variant":"b","moves":"9",)"
          R"("levelSessionId":"s"})",
          R"(AppServices event powerup_activate {"level":"3","name":"hammer","isTutorial":"False",)"
          R"("levelSessionId":"s"})",
          R"(AppServices event rv_show {"id":"ad","placement":"shop","network":"net","level":"3"})",
          R"(Telemetry progressionComplete main:3:b {"score":70})",
          R"(Telemetry resourceSink hammer {"amount":1,"itemType":"PowerUp","itemId":"hammer"})",
          R"(Telemetry adShown rewardedVideo {"network":"net","placement":"shop"})"));
}

}  // namespace
}  // namespace Tamsel
