/*
 * Joins the server's achievement record with an EnrollmentStatus kept in the preferences to run a
 * race that a lost level ends. Each reading loads the status, opens a new race if the record's
 * expiry differs from the stored one, and completes a running race once all stages are claimed. A
 * loss starts a cooldown, after which the stages are reset on the server and the state returns to
 * Joinable; AttemptEnroll waits for a reset under way. A change to the status must be saved, or
 * the next reading overwrites it.
 */
#include "events/model/quest/LevelProgressionAchievementEvent.h"

#include "core/Constants.h"
#include "core/ServerRetry.h"
#include "core/analytics/CustomAnalyticsSystem.h"
#include "events/model/EventProperties.h"
#include "events/model/UpdateEventRequest.h"
#include "events/model/achievements/SubAchievementExtensions.h"
#include "platform/backend/services/AchievementService.h"
#include "platform/backend/services/GameServerService.h"
#include "platform/backend/system/SystemsContainer.h"
#include "platform/base/Clock.h"
#include "platform/storage/PreferencesStore.h"

namespace Tamsel {
namespace {

using State = LevelProgressionEventState;

constexpr char kResetCall[] = "RPC_RESET_JELLY_QUEST_ACHIEVEMENT";
constexpr double kResetRetrySeconds = 15;

int64_t NowSec() { return ToUnixSeconds(UtcNow()); }

}  // namespace

LevelProgressionAchievementEvent::LevelProgressionAchievementEvent(LiveEventId eventId,
                                                                   AchievementService& achievements,
                                                                   CycleRefresher& refresher,
                                                                   GameServerService& gameServer,
                                                                   IAppLogger& logger)
    : AbstractAchievementEvent(eventId, achievements, refresher),
      _gameServerSystem(gameServer),
      _logger(logger) {
  // std::ref keeps a reference, so the ticks go to OnFailCooldownTimerTick itself and not to a
  // copy made here.
  _timerListeners += _failCooldownTimer.OnDisplayTimer.Subscribe(std::ref(OnFailCooldownTimerTick));
  _timerListeners += _failCooldownTimer.OnTimerFinished.Subscribe([this] { OnFailCooldownTimerFinished(); });
}

void LevelProgressionAchievementEvent::OnUpdate(float deltaTime) {
  AbstractAchievementEvent::OnUpdate(deltaTime);
  _failCooldownTimer.OnUpdate(deltaTime);
}

void LevelProgressionAchievementEvent::PauseResume(bool pauseStatus) {
  AbstractAchievementEvent::PauseResume(pauseStatus);
  // Measures the cooldown against the clock again, on pause as well as on resume. If it ran out in
  // the meantime, the reset starts from here.
  SetupFailCooldown();
}

// More than a query: a win makes rivals fall, a loss ends the race, and both are saved at once.
// Call it once for each level, since a second call for the same win would cut the rivals again.
// The multiplier is ignored, so a win counts exactly 1.
int64_t LevelProgressionAchievementEvent::GetEventUpdateAmount(const IUpdateEventRequest& updateRequest,
                                                               int) {
  const auto* request = dynamic_cast<const UpdateLevelProgressionAchievementRequest*>(&updateRequest);
  if (!request || EventState() != State::InProgress || !CurrentStage()) return 0;
  if (!request->LevelWon) {
    LoseRace();
    return 0;
  }
  _enrollmentStatus.CutDownPlayersListOnLevelWin(CurrentStage()->Id, RulesRandom());
  SaveEnrollmentStatus();
  return 1;
}

Task<bool> LevelProgressionAchievementEvent::AttemptEnroll() {
  if (!IsEventInProgress()) co_return false;
  if (_reset && !_reset->IsDone()) {
    // The reset hands its error over as a value; it is thrown here so that the caller of the
    // enrollment learns of it.
    if (const auto error = co_await *_reset) std::rethrow_exception(error);
  }
  if (!CanEnroll()) co_return false;

  // The device's status was lost in the middle of a race, or the stages have not been read since their reset.
  if (std::ranges::any_of(CurrentEvent()->SubAchievements, &SubAchievementRecord::IsClaimed)) {
    if (!co_await ResetStagesOnServer()) co_return false;
    const auto readStages = [this] { return Achievements().RefreshAsync(); };
    if (co_await RetryOnNetworkError(&_logger, "refresh the achievements", readStages)) co_return false;
    // A new reading may have replaced both record and status during the waits, so the earlier
    // answer no longer counts.
    if (!CanEnroll()) co_return false;
  }

  _logger.Info(
      "[LevelProgressionAchievementEvent] AttemptEnroll: Enrolling in event and setting state to in "
      "Progress");
  _enrollmentStatus.EventState = State::InProgress;
  SaveEnrollmentStatus();
  if (auto* analytics = FindSystem<CustomAnalyticsSystem>())
    analytics->LotusQuestEnter(CurrentPlayerLevel(), -1, "_");
  co_return true;
}

bool LevelProgressionAchievementEvent::CanEnroll() const {
  // A different expiry means that the status belongs to another edition, and joining with it would
  // mix the two.
  if (!IsEventInProgress() || CurrentEvent()->ExpireTimeSec != _enrollmentStatus.ExpiryTime) return false;
  if (EventState() == State::InProgress || EventState() == State::Completed) {
    _logger.Warn(
        "[LevelProgressionAchievementEvent] : Was unable to enroll to event with current state being {0}",
        NameOf(EventState()));
  }
  return EventState() == State::Joinable;
}

void LevelProgressionAchievementEvent::OnAchievementRead() {
  if (CurrentEvent()) {
    LoadEnrollmentStatus();
    if (CurrentEvent()->ExpireTimeSec != _enrollmentStatus.ExpiryTime) {
      _logger.Info(
          "[LevelProgressionAchievementEvent] OnNext: New Achievement event expiry time recieved, setting "
          "Enrollment status to Joinable");
      // A new edition starts with a clean count, while the reset after a loss carries the count
      // on.
      StartNewRace(0, 0);
    } else if (EventState() == State::InProgress &&
               std::ranges::all_of(CurrentEvent()->SubAchievements, &SubAchievementRecord::IsClaimed)) {
      CompleteRace();
    }
  }
  // Also needed without a record, when it stops the timer.
  SetupFailCooldown();
}

/// A status that is missing or damaged belongs to no edition, so a new race follows.
void LevelProgressionAchievementEvent::LoadEnrollmentStatus() {
  _enrollmentStatus =
      EnrollmentStatus::FromJson(Preferences().GetString(kEnrollmentStatusKey)).value_or(EnrollmentStatus());
}

void LevelProgressionAchievementEvent::SaveEnrollmentStatus() {
  Preferences().SetString(kEnrollmentStatusKey, _enrollmentStatus.ToJson());
  Preferences().Save();
}

void LevelProgressionAchievementEvent::StartNewRace(int failCount, int64_t failTime) {
  // EventState is not named and so takes its default, Joinable.
  _enrollmentStatus = {
      .FailCount = failCount, .ExpiryTime = CurrentEvent()->ExpireTimeSec, .FailTime = failTime};
  // At least the player must be in the list: a missing setting gives 0, and an empty list would be
  // refused as damaged when it is loaded again.
  _enrollmentStatus.GeneratePlayersStatus(std::max(1, static_cast<int>(Setting("number_of_players"))));
  SaveEnrollmentStatus();
  _failCooldownTimer.Stop();
}

void LevelProgressionAchievementEvent::CompleteRace() {
  _logger.Info(
      "[LevelProgressionAchievementEvent] OnNext: Achievement complete, setting enrollment status to "
      "completed");
  const auto lastStage =
      SubAchievementExtensions::OrderByPreconditions(CurrentEvent()->SubAchievements).back();
  const int64_t share =
      lastStage.Reward ? lastStage.Reward->Currencies.ValueOr(Constants::CURRENCIES_COINS) : 0;
  // The prize divided by one runner's coins gives the number of winners: a total of 10000 with
  // 1000 coins each makes 10. A last stage without coins gives 0 instead of a division by zero.
  _enrollmentStatus.FitPlayersListOnEventComplete(share > 0 ? Setting("total_reward") / share : 0,
                                                  lastStage.Id);
  // Saved while the state is still InProgress, because FromJson refuses Completed and the race
  // would start anew. Each later reading therefore completes the race again, which leaves the
  // runners as they are once their number fits.
  SaveEnrollmentStatus();
  _enrollmentStatus.EventState = State::Completed;
}

void LevelProgressionAchievementEvent::LoseRace() {
  _logger.Info(
      "[LevelProgressionAchievementEvent] GetEventUpdateAmount: setting state to awaiting cooldown after "
      "losing a level");
  _enrollmentStatus.EventState = State::AwaitingCooldown;
  _enrollmentStatus.FailCount += 1;
  _enrollmentStatus.FailTime = NowSec();
  _enrollmentStatus.CutDownPlayersListOnLevelLost(CurrentStage()->Id, RulesRandom());
  // Saved before the cooldown is set up, which may start the reset at once, as it does when
  // reset_duration_on_fail is missing and counts as 0.
  SaveEnrollmentStatus();
  SetupFailCooldown();
}

// Needs a current record. A property that is missing reads as 0.
int64_t LevelProgressionAchievementEvent::Setting(const std::string& name) const {
  return NumberProperty<int64_t>(CurrentEvent()->AdditionalProperties, name).value_or(0);
}

int64_t LevelProgressionAchievementEvent::CooldownSecondsLeft() const {
  // A loss at 1000 with a duration of 600 leaves 400 seconds at 1200; 0 or less means that the
  // cooldown is over.
  return _enrollmentStatus.FailTime + Setting("reset_duration_on_fail") - NowSec();
}

/// By the clock, since the record's own time is as old as its last reading.
int64_t LevelProgressionAchievementEvent::EventSecondsLeft() const {
  return CurrentEvent() ? CurrentEvent()->ExpireTimeSec - NowSec() : 0;
}

void LevelProgressionAchievementEvent::SetupFailCooldown() {
  if (!CurrentEvent()) return _failCooldownTimer.Stop();
  const int64_t eventLeft = EventSecondsLeft();
  if (eventLeft < 1 || EventState() != State::AwaitingCooldown) return;

  const int64_t cooldownLeft = CooldownSecondsLeft();
  if (cooldownLeft < 1) {
    _logger.Info(
        "[LevelProgressionAchievementEvent] SetupTimer: cooldown duration already has passed clearing timer "
        "and resetting achievement");
    _failCooldownTimer.Stop();
    // A last tick, so that a popup which shows the cooldown closes as it would have on time.
    OnFailCooldownTimerTick(0, 1, "");
    return StartReset();
  }
  _logger.Info("[LevelProgressionAchievementEvent] SetupTimer: setting cooldown timer to {0}",
               eventLeft < cooldownLeft ? "end of event duration" : "cooldown duration");
  // The shorter time wins: with 600 seconds of cooldown and 200 of the event left, the timer runs
  // 200. OnFailCooldownTimerFinished then finds the event over and starts no reset.
  _failCooldownTimer.Restart(static_cast<double>(std::min(cooldownLeft, eventLeft)));
}

void LevelProgressionAchievementEvent::OnFailCooldownTimerFinished() {
  if (EventState() != State::AwaitingCooldown || EventSecondsLeft() < 1) return;
  // The timer counts frames, and may be a little ahead of the clock.
  if (CooldownSecondsLeft() > 0) return SetupFailCooldown();
  _logger.Info(
      "[LevelProgressionAchievementEvent] OnFailCooldownTimerFinished: fail cooldown timer complete");
  StartReset();
}

void LevelProgressionAchievementEvent::StartReset() {
  // One reset at a time: a request during a running one is dropped, and a finished one is
  // replaced.
  if (!_reset || _reset->IsDone()) _reset = ManuallyResetLevelProgressionAchievement();
}

// Returns the error of the refresh instead of throwing it, since StartReset does not wait for the
// result; AttemptEnroll may pick it up later.
Task<std::exception_ptr> LevelProgressionAchievementEvent::ManuallyResetLevelProgressionAchievement() {
  const bool wasReset = co_await ResetStagesOnServer();
  // A new edition may have begun meanwhile.
  if (!CurrentEvent() || EventState() != State::AwaitingCooldown) co_return nullptr;
  if (!wasReset) {
    // The state is still AwaitingCooldown, so when this timer ends, OnFailCooldownTimerFinished
    // starts the reset once more.
    _failCooldownTimer.Restart(kResetRetrySeconds);
    co_return nullptr;
  }

  _logger.Info(
      "[LevelProgressionAchievementEvent] ManuallyResetLevelProgressionAchievement: Setting enrollmentStatus "
      "to Joinable with increased failcount");
  // Must be saved before the refresh, because the reading that follows loads the status from the
  // preferences and would bring AwaitingCooldown back. The count rises here a second time: from 0,
  // the loss makes it 1 and the reset 2.
  StartNewRace(_enrollmentStatus.FailCount + 1, NowSec());
  const auto error = co_await ErrorOf(Achievements().RefreshAsync());
  if (error) {
    _logger.Error(
        "LevelProgressionAchievementEvent] ManuallyResetLevelProgressionAchievement: something went wrong "
        "trying to reset the event manually: {0}",
        Describe(error));
    // No reading has told the observers that the race is open again.
    NotifyObservers();
  }
  co_return error;
}

Task<bool> LevelProgressionAchievementEvent::ResetStagesOnServer() {
  // RetryOnNetworkError answers with the error that remained, if there was one, so the negation
  // makes true mean success.
  co_return !co_await RetryOnNetworkError(&_logger, "manually resetting level progression",
                                          [this] { return _gameServerSystem.Client().RpcAsync(kResetCall); });
}

}  // namespace Tamsel
