/*
 * Defines the game's own events on top of AnalyticsSystem. The event methods gather their data
 * into a property map and pass it to Send with up to three names, one per service; the overrides
 * first let the base class send and then tell the attribution service. Level start, win and loss
 * also give telemetry a progression event. The helpers at the top build the larger maps, so that
 * events of one family share their keys and order.
 */
#include "core/analytics/CustomAnalyticsSystem.h"

#include "core/integrations/AttributionSystem.h"
#include "core/integrations/GameTelemetrySystem.h"
#include "platform/base/Json.h"

namespace Tamsel {

namespace {

using Progression = GameTelemetrySdk::Progression;
using std::to_string;

// These name events in TrackEvent. ABTestEnter, LevelStart and LevelFail have no token and are not
// tracked there.
constexpr char kAppLaunchToken[] = "wb3kto";
constexpr char kAppClosedToken[] = "pm7dua";
constexpr char kTutorialBeginToken[] = "ra2vne";
constexpr char kTutorialStepCompletedToken[] = "kx9fel";
constexpr char kTutorialEndToken[] = "ub4mzi";
constexpr char kLevelCompleteToken[] = "ec5pjo";

// Appends the parts in the order given. Keys are not compared, so a key found in two parts would
// appear twice in the result.
PropertyMap Joined(std::initializer_list<PropertyMap> parts) {
  PropertyMap all;
  for (const PropertyMap& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Builds the map shared by LevelStart, LevelComplete and LevelFail. The outcome goes between the
// level's data and the session's, and the measures go last; LevelStart passes both empty.
PropertyMap LevelProperties(const LevelAttemptReport& attempt, const PropertyMap& outcome,
                            const PropertyMap& measures) {
  // Starts as an object, so an empty inventory is dumped as {} and not as null. The pairs ("a", 2)
  // and ("b", 1) give {"a":2,"b":1}; a repeated item keeps its last count.
  Json inventory = Json::object();
  for (const auto& [item, count] : attempt.Inventory) inventory[item] = count;
  // Level and attempt number are sent as texts, the round as a number: level 12 in round 2 gives
  // "12" and 2.
  const PropertyMap level = {{"level", to_string(attempt.Level)},
                             {"round", attempt.Round},
                             {"attemptNum", to_string(attempt.AttemptNum)},
                             {"difficulty", attempt.Difficulty},
                             {"isTutorial", attempt.IsTutorial}};
  const PropertyMap session = {{"variant", attempt.Variant},
                               {"moves", attempt.Moves},
                               {"levelSessionId", attempt.LevelSessionId},
                               {"livesAvailable", attempt.LivesAvailable},
                               {"levelVersion", attempt.LevelVersion},
                               {"levelsMetaVersion", attempt.LevelsMetaVersion},
                               {"playerInventory", inventory.dump()}};
  return Joined({level, outcome, session, measures});
}

// Places the event's own properties between the position and the session. A rewarded stage gives
// level, round, stage, eventId, reward, sessionId, levelVersion.
PropertyMap StageProperties(const EventStageReport& stage, const PropertyMap& own) {
  const PropertyMap place = {{"level", stage.Level}, {"round", stage.Round}, {"stage", stage.Stage}};
  const PropertyMap session = {{"sessionId", stage.SessionId}, {"levelVersion", stage.LevelVersion}};
  return Joined({place, own, session});
}

PropertyMap RewardedStageProperties(const EventStageReport& stage) {
  return StageProperties(stage, {{"eventId", stage.EventId}, {"reward", stage.Reward}});
}

// CoinSpent and CoinReceived share this map, so it is the event's name that tells spending from
// receiving.
PropertyMap CoinProperties(int level, int round, const std::string& reason, int amount,
                           const std::string& levelVersion) {
  return {{"level", to_string(level)},
          {"round", round},
          {"reason", reason},
          {"amount", amount},
          {"levelVersion", levelVersion}};
}

}  // namespace

// AppClosed only starts its deliveries, so the returned task has nothing to wait for and the
// shutdown may go on before they end.
Task<> CustomAnalyticsSystem::ShutdownAsync() {
  AppClosed();
  return {};
}

void CustomAnalyticsSystem::AppLaunch() {
  AnalyticsSystem::AppLaunch();
  Attribution().TrackEvent({kAppLaunchToken});
}

void CustomAnalyticsSystem::AppClosed() {
  AnalyticsSystem::AppClosed();
  Attribution().TrackEvent({kAppClosedToken});
}

void CustomAnalyticsSystem::TutorialBegin(Text tutorialId, int numericId) {
  AnalyticsSystem::TutorialBegin(tutorialId, numericId);
  Attribution().TrackEvent({kTutorialBeginToken});
}

void CustomAnalyticsSystem::TutorialStepCompleted(Text id, Text stepId) {
  AnalyticsSystem::TutorialStepCompleted(id, stepId);
  Attribution().TrackEvent({kTutorialStepCompletedToken});
}

void CustomAnalyticsSystem::TutorialEnd(Text tutorialId, int numericId) {
  AnalyticsSystem::TutorialEnd(tutorialId, numericId);
  Attribution().TrackEvent({kTutorialEndToken});
}

// Attribution gets neither the format nor the platform. The currency is fixed here, so Value has
// to be in US dollars whatever Currency says.
void CustomAnalyticsSystem::AdImpression(const AdImpressionData& impression) {
  AnalyticsSystem::AdImpression(impression);
  Attribution().Sdk().TrackAdRevenue({.Source = AttributionSdk::kAdMediationSource,
                                      .Revenue = impression.Value,
                                      .Currency = "USD",
                                      .Network = impression.AdSource,
                                      .Unit = impression.AdUnitName,
                                      .Placement = impression.AdPlacement});
}

// Without a live-operations name the event goes to app services and telemetry only, and the empty
// value is not used.
void CustomAnalyticsSystem::ABTestEnter(Text name, Text variant) {
  Send({.AppServices = "ab_test_enter", .Design = "ABTestEnter"}, "", {{"name", name}, {"variant", variant}});
}

void CustomAnalyticsSystem::LevelStart(const LevelAttemptReport& attempt) {
  Send({"levelStarted", "level_start"}, attempt.Level, LevelProperties(attempt, {}, {}));
  // Send got no design name, so telemetry learns of the level through this progression event
  // alone. LevelComplete and LevelFail pass the same level text, which lets the three be matched.
  Telemetry().Sdk().NewProgressionEvent(Progression::Start, {to_string(attempt.Level)});
}

void CustomAnalyticsSystem::LevelComplete(const LevelAttemptReport& attempt, const PropertyValue& reward,
                                          int blocksCollected, int averageFPS) {
  // The reward is turned into text whatever type it has and stands before the session's data; the
  // two measures close the map.
  Send({"levelCompleted", "level_complete"}, attempt.Level,
       LevelProperties(attempt, {{"reward", ToText(reward)}},
                       {{"blocksCollected", blocksCollected}, {"averageFPS", averageFPS}}));
  Telemetry().Sdk().NewProgressionEvent(Progression::Complete, {to_string(attempt.Level)});
  // Of the three level events, only this one reaches the attribution service.
  Attribution().TrackEvent({kLevelCompleteToken});
}

void CustomAnalyticsSystem::LevelFail(const LevelAttemptReport& attempt, Text failReason, int averageFPS) {
  Send({"levelFailed", "level_fail"}, attempt.Level,
       LevelProperties(attempt, {{"failReason", failReason}}, {{"averageFPS", averageFPS}}));
  Telemetry().Sdk().NewProgressionEvent(Progression::Fail, {to_string(attempt.Level)});
}

// The attempt is sent as the number attemptNumber, while LevelProperties sends it as the text
// attemptNum.
void CustomAnalyticsSystem::AddMoves(int level, int round, Text variant, int attemptNumber, Text stage,
                                     int coins, Text levelSessionId, Text levelVersion) {
  Send({"addMoves", "add_moves", "addMoves"}, level,
       {{"level", to_string(level)},
        {"round", round},
        {"variant", variant},
        {"attemptNumber", attemptNumber},
        {"stage", stage},
        {"coins", coins},
        {"levelSessionId", levelSessionId},
        {"levelVersion", levelVersion}});
}

// The level goes out as a number in the properties, unlike in the level and coin events, where it
// is text.
void CustomAnalyticsSystem::JellyDropped(int level, int round) {
  Send({"JellyDrop", "jelly_drop", "JellyDrop"}, level, {{"level", level}, {"round", round}});
}

// Here attemptNum stays a number. With no design name, telemetry is not told.
void CustomAnalyticsSystem::BoosterUsed(int level, int round, Text name, Text variant, int attemptNum,
                                        bool isTutorial, Text levelSessionId, Text levelVersion) {
  Send({"boosterActivated", "booster_activated"}, level,
       {{"level", to_string(level)},
        {"round", round},
        {"name", name},
        {"variant", variant},
        {"attemptNum", attemptNum},
        {"isTutorial", isTutorial},
        {"levelSessionId", levelSessionId},
        {"levelVersion", levelVersion}});
}

void CustomAnalyticsSystem::CoinSpent(int level, int round, Text reason, int amount, Text levelVersion) {
  Send({"coinSpent", "coin_spent"}, level, CoinProperties(level, round, reason, amount, levelVersion));
}

void CustomAnalyticsSystem::CoinReceived(int level, int round, Text reason, int amount, Text levelVersion) {
  Send({"coinReceived", "coin_received"}, level, CoinProperties(level, round, reason, amount, levelVersion));
}

// The app-services name uses other words than the other two, so it cannot be derived from them.
void CustomAnalyticsSystem::ZizazAvaruStageCompleted(const EventStageReport& stage) {
  Send({"ZizazAvaruStageCompleted", "block_crush_stage_completed", "ZizazAvaruStageCompleted"}, stage.Level,
       RewardedStageProperties(stage));
}

void CustomAnalyticsSystem::PiggyPartyStageCompleted(const EventStageReport& stage) {
  Send({"PiggyPartyStageCompleted", "piggy_party_stage_completed", "PiggyPartyStageCompleted"}, stage.Level,
       RewardedStageProperties(stage));
}

void CustomAnalyticsSystem::PremiumPassActivated(int level, int round, Text stage) {
  Send({"premiumPassActivated", "premium_pass_activated", "PremiumPassActivated"}, level,
       {{"level", to_string(level)}, {"round", round}, {"stage", stage}});
}

// Reported under gamePass names, not under the method's own. The premium flag stands between event
// id and reward, so the map of RewardedStageProperties would not fit.
void CustomAnalyticsSystem::JellyPassStageCompleted(const EventStageReport& stage, int premiumPassOn) {
  Send({"gamePassStageCompleted", "game_pass_stage_completed", "GamePassStageCompleted"}, stage.Level,
       StageProperties(
           stage, {{"eventId", stage.EventId}, {"premiumPassOn", premiumPassOn}, {"reward", stage.Reward}}));
}

// The stage id is sent under the key stage, the one that the stage events use.
void CustomAnalyticsSystem::JellyPassClaim(int level, int round, Text stageID, Text eventId, Text reward) {
  Send({"gamePassClaim", "game_pass_claim", "GamePassClaim"}, level,
       {{"level", level}, {"round", round}, {"stage", stageID}, {"eventId", eventId}, {"reward", reward}});
}

void CustomAnalyticsSystem::LotusQuestEnter(int level, int round, Text eventId) {
  Send({"lotusQuestEnter", "lotus_quest_enter", "LotusQuestEnter"}, level,
       {{"level", level}, {"round", round}, {"eventId", eventId}});
}

// All three names say finished, not completed. The condition comes before the event id in the map.
void CustomAnalyticsSystem::LotusQuestStageCompleted(const EventStageReport& stage, int stageCondition) {
  Send({"lotusQuestStageFinished", "lotus_quest_stage_finished", "LotusQuestStageFinished"}, stage.Level,
       StageProperties(stage, {{"stageCondition", stageCondition}, {"eventId", stage.EventId}}));
}

void CustomAnalyticsSystem::LotusQuestClaim(int level, int round, Text eventId, Text reward) {
  Send({"lotusQuestClaim", "lotus_quest_claim", "LotusQuestClaim"}, level,
       {{"level", level}, {"round", round}, {"eventId", eventId}, {"reward", reward}});
}

// There is no level here, so the round serves as the live-operations value.
void CustomAnalyticsSystem::VovidiVareruzEnter(int round, Text eventId) {
  Send({"VovidiVareruzEnter", "league_enter", "VovidiVareruzEnter"}, round,
       {{"round", round}, {"eventId", eventId}});
}

// The rank is sent under the key stage: round 3 and rank 5 give the value 3 with round 3 and stage
// 5.
void CustomAnalyticsSystem::VovidiVareruzClaim(int round, int rank, Text eventId, Text reward) {
  Send({"VovidiVareruzClaim", "league_claim", "VovidiVareruzClaim"}, round,
       {{"round", round}, {"stage", rank}, {"eventId", eventId}, {"reward", reward}});
}

}  // namespace Tamsel
