// The game's analytics events. Callers pass "_" for a text that they do not have.
#pragma once

#include <cstdint>

#include "core/analytics/AnalyticsSystem.h"

namespace Tamsel {

/// What the start, the win and the loss of a level all report.
struct LevelAttemptReport {
  // Also the value of the live-operations event and the text that identifies telemetry's
  // progression event.
  int Level = 0;
  int Round = 0;
  int AttemptNum = 0;
  std::string Difficulty;
  bool IsTutorial = false;
  std::string Variant;
  int Moves = 0;
  // Sent as levelSessionId, whereas the session of an EventStageReport goes out as sessionId.
  std::string LevelSessionId;
  int LivesAvailable = 0;
  std::string LevelVersion;
  std::string LevelsMetaVersion;
  // Item names with their counts, packed into one JSON text for the property playerInventory. May
  // be empty.
  std::vector<std::pair<std::string, int64_t>> Inventory;
};

/// A live event's stage that a level completed.
struct EventStageReport {
  // Sent as a number in the properties, while the level of a LevelAttemptReport goes out as text.
  int Level = 0;
  int Round = 0;
  std::string Stage;
  std::string EventId;
  std::string Reward;
  std::string SessionId;
  std::string LevelVersion;
};

// An override has to call the base method, or live operations, app services and telemetry would
// miss the event. The services are held by the base class, whose constructor is inherited; this
// class adds no state.
class CustomAnalyticsSystem : public AnalyticsSystem, public IShutdownAwareSystem {
 public:
  using Text = const std::string&;
  using AnalyticsSystem::AnalyticsSystem;

  // Calls AppClosed, so whoever shuts the systems down need not report the closing as well.
  Task<> ShutdownAsync() override;

  void AppLaunch() override;
  void AppClosed() override;
  void TutorialBegin(Text tutorialId, int numericId) override;
  void TutorialStepCompleted(Text id, Text stepId) override;
  void TutorialEnd(Text tutorialId, int numericId) override;
  void AdImpression(const AdImpressionData& impression) override;
  void ABTestEnter(Text name, Text variant);

  void LevelStart(const LevelAttemptReport& attempt);
  // The reward may be of any property type, as it is reported as text.
  void LevelComplete(const LevelAttemptReport& attempt, const PropertyValue& reward, int blocksCollected,
                     int averageFPS);
  void LevelFail(const LevelAttemptReport& attempt, Text failReason, int averageFPS);
  void AddMoves(int level, int round, Text variant, int attemptNumber, Text stage, int coins,
                Text levelSessionId, Text levelVersion);
  void JellyDropped(int level, int round);
  void BoosterUsed(int level, int round, Text name, Text variant, int attemptNum, bool isTutorial,
                   Text levelSessionId, Text levelVersion);
  void CoinSpent(int level, int round, Text reason, int amount, Text levelVersion);
  void CoinReceived(int level, int round, Text reason, int amount, Text levelVersion);

  /// The collection event.
  void ZizazAvaruStageCompleted(const EventStageReport& stage);
  void PiggyPartyStageCompleted(const EventStageReport& stage);

  void PremiumPassActivated(int level, int round, Text stage);
  // premiumPassOn is an int, not a bool, and is passed on unchanged.
  void JellyPassStageCompleted(const EventStageReport& stage, int premiumPassOn);
  void JellyPassClaim(int level, int round, Text stageID, Text eventId, Text reward);

  void LotusQuestEnter(int level, int round, Text eventId);
  /// The stage's reward is not reported.
  void LotusQuestStageCompleted(const EventStageReport& stage, int stageCondition);
  void LotusQuestClaim(int level, int round, Text eventId, Text reward);

  /// The league.
  void VovidiVareruzEnter(int round, Text eventId);
  void VovidiVareruzClaim(int round, int rank, Text eventId, Text reward);
};

}  // namespace Tamsel
