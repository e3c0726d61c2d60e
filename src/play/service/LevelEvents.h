// Puts a level's result to the live events, and tells what the level is worth to each of them.
#pragma once

#include "events/model/EventProgression.h"
#include "events/model/EventUpdatePlan.h"
#include "events/model/UpdateEventRequest.h"
#include "play/service/LevelContext.h"

namespace Tamsel {

struct EventStageReport;

class LevelEvents {
 public:
  struct Gain {
    LiveEventId EventId;
    int64_t Count;
    /// In place of the picture of the event's type, when not empty.
    std::string Picture;
  };

  explicit LevelEvents(LevelContext& context) : _context(context) {}

  /// What a win gives the events, worked out from them as they stand.
  EventUpdatePlan PlanWin(CollectedItems collectedBoardItems) const;
  /// Keeps what the update of the level's win wrote, for the popups and the home screen, and reports the
  /// stages that it filled.
  void OnWinWritten(std::optional<EventProgressions> written);
  Task<> UpdateAchievementsOnLevelLost();

  /// For each event that counts collectables and that the player is in.
  std::vector<Gain> Gains(bool levelWon) const;
  /// What the last update wrote, once.
  std::optional<EventProgressions> TakeStagesProgressed() {
    return std::exchange(_stagesProgressed, std::nullopt);
  }

 private:
  EventLevelResult ResultOf(bool levelWon, CollectedItems collected) const;
  UpdateEventRequests RequestsFor(const EventLevelResult& result) const;
  int64_t GetEventCollectableItemsCount(IGameplayEvent& event, bool levelWon) const;
  void ReportStage(LiveEventId eventId, const SubAchievementRecord& stage) const;
  EventStageReport StageReport(const std::string& stageId) const;

  LevelContext& _context;
  std::optional<EventProgressions> _stagesProgressed;
};

}  // namespace Tamsel
