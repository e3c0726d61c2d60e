/*
 * Keeps a copy of one achievement record and its current stage, and answers questions about the
 * live event from them. Once Start has subscribed, OnNext copies the record, picks the stage and
 * sets the countdown before it calls OnAchievementRead and then the observers, so both see a
 * finished reading. A countdown that runs out asks the refresher for new achievements.
 */
#include "events/model/achievements/AbstractAchievementEvent.h"

#include "events/model/EventProperties.h"
#include "events/model/achievements/SubAchievementExtensions.h"
#include "platform/backend/services/AchievementService.h"
#include "platform/base/Clock.h"

namespace Tamsel {
namespace {

/// Lets the backend's clock pass the reset for certain.
constexpr int kResetRefreshDelayMs = 1000;

template <class T>
std::optional<T> CopyOf(const T* value) {
  return value ? std::optional(*value) : std::nullopt;
}

}  // namespace

AbstractAchievementEvent::AbstractAchievementEvent(LiveEventId eventId, AchievementService& achievements,
                                                   CycleRefresher& refresher)
    : _eventId(eventId),
      _achievementsSystem(achievements),
      _countdowns(
          OnActiveTimerTick, [&refresher] { refresher.Request(0); },
          [&refresher] { refresher.Request(kResetRefreshDelayMs); }) {}

void AbstractAchievementEvent::Start() {
  _achievementChanges = _achievementsSystem.Subscribe([this](AchievementService&) { OnNext(); });
}

bool AbstractAchievementEvent::IsEventActive() const {
  // The record stays loaded after its expiry until the next reading, so the clock is asked as
  // well.
  return _currentEvent && ToUnixSeconds(UtcNow()) < _currentEvent->ExpireTimeSec &&
         IsEventOpenAtLevel(_currentEvent->AdditionalProperties, _currentPlayerLevel);
}

void AbstractAchievementEvent::PauseResume(bool pauseStatus) {
  if (!pauseStatus && _currentEvent)
    _countdowns.CatchUp(_currentEvent->ExpireTimeSec, _currentEvent->ResetTimeSec);
}

const SubAchievementRecord* AbstractAchievementEvent::GetStageAfter(const std::string& stageId) const {
  return _currentEvent ? SubAchievementExtensions::SuccessorOf(_currentEvent->SubAchievements, stageId)
                       : nullptr;
}

const SubAchievementRecord* AbstractAchievementEvent::GetCurrentStage() const {
  for (const SubAchievementRecord& stage : _currentEvent->SubAchievements) {
    // The claim decides here, not the fill, so a full stage stays the current one until it is
    // claimed.
    if (!stage.IsClaimed() && ArePreconditionsMet(stage)) return &stage;
  }
  return nullptr;
}

bool AbstractAchievementEvent::ArePreconditionsMet(const SubAchievementRecord& stage) const {
  return std::ranges::all_of(stage.PreconditionIds, [this](const std::string& id) {
    const SubAchievementRecord* precondition = _currentEvent->FindStage(id);
    // An id that names no stage of this record is passed over, or the stage would stay shut.
    return !precondition || precondition->IsClaimed();
  });
}

void AbstractAchievementEvent::OnNext() {
  const AchievementRecord* record = _achievementsSystem.Find(NameOf(_eventId));
  // A record of another category counts as none. GetCurrentStage reads this copy, so it must be
  // set first.
  _currentEvent = CopyOf(record && record->Category == kAchievementCategory ? record : nullptr);
  _currentStage = CopyOf(_currentEvent ? GetCurrentStage() : nullptr);
  SetupTimer();
  OnAchievementRead();
  NotifyObservers();
}

void AbstractAchievementEvent::SetupTimer() {
  if (!_currentEvent) return _countdowns.Drop();
  const int64_t now = _currentEvent->CurrentTimeSec;
  // Counted from the record's own time: at 100, with expiry 160 and reset 220, 60 seconds run to
  // the end; at 180, 40 run to the reset.
  if (now < _currentEvent->ExpireTimeSec) {
    _countdowns.CountToEnd(_currentEvent->ExpireTimeSec - now);
  } else {
    _countdowns.CountToReset(_currentEvent->ResetTimeSec - now);
  }
}

}  // namespace Tamsel
