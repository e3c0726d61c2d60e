// The level race: each win lifts the player a stage and drops rivals; a loss ends the run until a cooldown
// has passed. The backend keeps the stages, the device everything else.
#pragma once

#include "events/model/achievements/AbstractAchievementEvent.h"
#include "events/model/quest/EnrollmentStatus.h"

namespace Ostrel {
class GameServerService;
}

namespace Tamsel {

class LevelProgressionAchievementEvent : public AbstractAchievementEvent {
 public:
  using LevelProgressionEventState = Tamsel::LevelProgressionEventState;
  using PlayerStatus = Tamsel::PlayerStatus;

  static constexpr char kEnrollmentStatusKey[] = "JELLY_QUEST_EVENT_STATUS";

  LevelProgressionAchievementEvent(LiveEventId eventId, AchievementService& achievements,
                                   CycleRefresher& refresher, GameServerService& gameServer,
                                   IAppLogger& logger);

  LiveEventType EventType() const override { return LiveEventType::LevelProgressionEvent; }
  void OnUpdate(float deltaTime) override;
  void PauseResume(bool pauseStatus) override;
  /// Applies the level to the race: 1 for a win, 0 for a loss and outside a race.
  int64_t GetEventUpdateAmount(const IUpdateEventRequest& updateRequest, int multiplier) override;

  LevelProgressionEventState EventState() const { return _enrollmentStatus.EventState; }
  int64_t LastFailTime() const { return _enrollmentStatus.FailTime; }
  /// Replaced at every reading of the achievement: copy it to keep it across a wait.
  const std::vector<PlayerStatus>& GetCompetingPlayersStatus() const {
    return _enrollmentStatus.PlayersStatus;
  }

  /// Joins the race, which then starts at the first stage; false when it cannot be joined now.
  Task<bool> AttemptEnroll();

  CountdownTick OnFailCooldownTimerTick;

 private:
  void OnAchievementRead() override;
  void LoadEnrollmentStatus();
  void SaveEnrollmentStatus();
  void StartNewRace(int failCount, int64_t failTime);
  void CompleteRace();
  void LoseRace();
  bool CanEnroll() const;

  int64_t Setting(const std::string& name) const;
  int64_t CooldownSecondsLeft() const;
  int64_t EventSecondsLeft() const;
  void SetupFailCooldown();
  void OnFailCooldownTimerFinished();

  void StartReset();
  /// Gives the error that ended it, if any, for a join that waits for it.
  Task<std::exception_ptr> ManuallyResetLevelProgressionAchievement();
  Task<bool> ResetStagesOnServer();

  GameServerService& _gameServerSystem;
  IAppLogger& _logger;
  EnrollmentStatus _enrollmentStatus;
  Timer _failCooldownTimer{"failCooldownTimer", 0, false};
  Subscriptions _timerListeners;
  std::optional<Task<std::exception_ptr>> _reset;
};

}  // namespace Tamsel
