// Base of the live events that follow a recurring achievement, whose stages the levels fill.
#pragma once

#include <optional>
#include <string>

#include "events/model/EventCountdowns.h"
#include "events/model/IGameplayEvent.h"
#include "events/model/achievements/CycleRefresher.h"
#include "platform/backend/records/AchievementRecord.h"
#include "platform/backend/system/ObservableSystemBase.h"

namespace Tamsel {

/// Its observers are called each time it has read its achievement anew.
class AbstractAchievementEvent : public IGameplayEvent,
                                 public ObservableSystemBase<AbstractAchievementEvent> {
 public:
  static constexpr char kAchievementCategory[] = "events";

  AbstractAchievementEvent(LiveEventId eventId, AchievementService& achievements, CycleRefresher& refresher);

  /// Reads the achievement now and after every change. Apart from construction, because it calls overrides.
  void Start();

  LiveEventId EventId() const override { return _eventId; }
  bool IsEventActive() const override;
  bool IsEventInProgress() const override { return IsEventActive() && _currentStage; }
  void OnUpdate(float deltaTime) override { _countdowns.OnUpdate(deltaTime); }
  void SetCurrentLevel(int maxLevelReached) override { _currentPlayerLevel = maxLevelReached; }
  void PauseResume(bool pauseStatus) override;

  /// The achievement as last read. Copy it, and the stage, to keep it across a wait.
  const std::optional<AchievementRecord>& CurrentEvent() const { return _currentEvent; }
  /// The stage that level results fill now.
  const std::optional<SubAchievementRecord>& CurrentStage() const { return _currentStage; }

  /// The stage that takes what `stageId` has no room for, or null. It lives until the next reading.
  virtual const SubAchievementRecord* GetStageAfter(const std::string& stageId) const;

 protected:
  /// Only called with an achievement.
  virtual const SubAchievementRecord* GetCurrentStage() const;
  /// Called after each reading, before the observers hear of it.
  virtual void OnAchievementRead() {}

  AchievementService& Achievements() const { return _achievementsSystem; }
  int CurrentPlayerLevel() const { return _currentPlayerLevel; }

 private:
  void OnNext();
  void SetupTimer();
  bool ArePreconditionsMet(const SubAchievementRecord& stage) const;

  LiveEventId _eventId;
  AchievementService& _achievementsSystem;
  std::optional<AchievementRecord> _currentEvent;
  std::optional<SubAchievementRecord> _currentStage;
  int _currentPlayerLevel = 0;
  EventCountdowns _countdowns;
  Subscription _achievementChanges;
};

}  // namespace Tamsel
