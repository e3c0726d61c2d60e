/*
 * Turns the outcome of a level into updates for the running events, and reports to analytics what
 * those updates achieved. A win is planned by PlanWin, written elsewhere and handed back to
 * OnWinWritten; a loss is built and written here in one go. Both leave the progress written in
 * `_stagesProgressed`, which ReportStage and Gains read, so Gains should be called after the
 * write.
 */
#include "play/service/LevelEvents.h"

#include "core/Constants.h"
#include "core/analytics/CustomAnalyticsSystem.h"
#include "events/model/EventsSystem.h"
#include "events/model/achievements/AbstractAchievementEvent.h"
#include "platform/backend/records/RecordJson.h"

namespace Tamsel {

namespace {

template <class Record>
std::string JsonText(const std::optional<Record>& record) {
  return record ? Json(*record).dump() : "null";
}

/// The catalogue may name a picture of what an event collects.
std::string PictureOf(const IGameplayEvent& event) {
  const auto* achievement = dynamic_cast<const AbstractAchievementEvent*>(&event);
  const std::string* icon = achievement && achievement->CurrentEvent()
                                ? achievement->CurrentEvent()->AdditionalProperties.Find("icon")
                                : nullptr;
  return icon ? *icon : "";
}

// Events other than the two named here give the reason "unknown" when their stage pays coins.
const char* CoinReasonOf(LiveEventId eventId) {
  if (eventId == LiveEventId::block_collection_event) return "block_crush_reward";
  return eventId == LiveEventId::piggy_party_event ? "piggy_party_reward" : "unknown";
}

}  // namespace

EventLevelResult LevelEvents::ResultOf(bool levelWon, CollectedItems collected) const {
  const auto& rewards = _context.Level->LevelRewards;
  const auto multiplier = rewards.find(Constants::BLOCKS_MULTIPLIER_LEVEL_REWARD);
  // A level without the multiplier reward counts its items once; a reward with a BaseAmount of 2
  // passes on 2.
  return {.LevelWon = levelWon,
          .CollectedItems = std::move(collected),
          .MultiplierModifier = multiplier == rewards.end() ? 1 : multiplier->second.BaseAmount,
          .MovesLeft = _context.Mode.MovesLeft()};
}

UpdateEventRequests LevelEvents::RequestsFor(const EventLevelResult& result) const {
  UpdateEventRequests requests = _context.Events.BuildRequests(result);
  if (_context.IsClassic()) {
    // The cast gives null for other kinds of request, so the classic mode loses just its level
    // progression achievements, after a win and after a loss alike.
    std::erase_if(requests, [](const auto& request) {
      return dynamic_cast<const UpdateLevelProgressionAchievementRequest*>(request.get());
    });
  }
  return requests;
}

EventUpdatePlan LevelEvents::PlanWin(CollectedItems collectedBoardItems) const {
  return _context.Events.PlanUpdate(RequestsFor(ResultOf(true, std::move(collectedBoardItems))));
}

void LevelEvents::OnWinWritten(std::optional<EventProgressions> written) {
  // Stored before the loop, because ReportStage looks in it for the premium pass. An empty result
  // also clears what an earlier write left, so Gains does not count it.
  _stagesProgressed = std::move(written);
  if (!_stagesProgressed) return;
  for (const auto& [eventId, progression] : *_stagesProgressed) {
    const auto* achievement = dynamic_cast<const AchievementEventProgression*>(progression.get());
    if (!achievement) continue;
    for (const SubAchievementRecord& stage : achievement->UpdatedStages) {
      // A stage that is full but not yet claimed is reported in the jelly mode, while the classic
      // mode waits until it is claimed.
      if (_context.IsClassic() ? stage.IsClaimed() : stage.IsFull()) ReportStage(eventId, stage);
    }
  }
}

Task<> LevelEvents::UpdateAchievementsOnLevelLost() {
  const UpdateEventRequests requests = RequestsFor(ResultOf(false, {}));
  if (requests.empty()) co_return;
  for (const auto& request : requests) {
    const auto* quest = _context.Events.GetGameplayEventById<AbstractAchievementEvent>(request->EventId);
    // The stage is read before UpdateEvents can change it, and goes out with condition 0 for not
    // completed; ReportStage sends 1 for a stage completed by a win.
    if (quest && quest->CurrentStage())
      _context.Analytics.LotusQuestStageCompleted(StageReport(quest->CurrentStage()->Id),
                                                  /*stageCondition=*/0);
  }
  _stagesProgressed = co_await _context.Events.UpdateEvents(requests);
}

EventStageReport LevelEvents::StageReport(const std::string& stageId) const {
  const CurrentLevelInfo& info = _context.Info;
  return {.Level = info.CurrentLevelId,
          .Round = info.CurrentRound,
          .Stage = stageId,
          .EventId = "_",
          .SessionId = info.UniqueLevelId,
          .LevelVersion = _context.LevelVersion()};
}

void LevelEvents::ReportStage(LiveEventId eventId, const SubAchievementRecord& stage) const {
  CustomAnalyticsSystem& analytics = _context.Analytics;
  EventStageReport report = StageReport(stage.Id);
  report.Reward = JsonText(stage.Reward);
  if (eventId == LiveEventId::block_collection_event) {
    analytics.ZizazAvaruStageCompleted(report);
  } else if (eventId == LiveEventId::piggy_party_event) {
    analytics.PiggyPartyStageCompleted(report);
  } else if (eventId == LiveEventId::jelly_quest_event) {
    analytics.LotusQuestStageCompleted(report, /*stageCondition=*/1);
  } else if (eventId == LiveEventId::free_game_pass_event && !_context.IsClassic()) {
    // The pass reports the rewards open to the player in place of the stage's own reward. The last
    // argument is 1 when the same write also moved the premium pass.
    report.Reward = JsonText(stage.AvailableRewards);
    analytics.JellyPassStageCompleted(
        report, _stagesProgressed->contains(LiveEventId::premium_game_pass_event) ? 1 : 0);
  }

  // Only what the backend granted in this write: a stage that is claimed on request pays nothing yet, and
  // the premium track nothing at all without the premium pass.
  if (!stage.IsClaimed() || !stage.Reward) return;
  if (const auto* coins = stage.Reward->Currencies.Find(Constants::CURRENCIES_COINS)) {
    analytics.CoinReceived(report.Level, report.Round, CoinReasonOf(eventId), static_cast<int>(*coins),
                           report.LevelVersion);
  }
}

std::vector<LevelEvents::Gain> LevelEvents::Gains(bool levelWon) const {
  std::vector<Gain> gains;
  for (const LiveEventId id : _context.Events.GameplayEventIds()) {
    IGameplayEvent* event = _context.Events.GetGameplayEventById(id);
    // The premium track counts the same keys as the free one.
    if (!event || id == LiveEventId::premium_game_pass_event ||
        event->EventType() == LiveEventType::LevelProgressionEvent)
      continue;
    // An event that this level's write completed may no longer be in progress; its entry in
    // `_stagesProgressed` keeps it in the list, so its last gain is still shown.
    if (event->IsEventInProgress() || (_stagesProgressed && _stagesProgressed->contains(id)))
      gains.push_back({id, GetEventCollectableItemsCount(*event, levelWon), PictureOf(*event)});
  }
  return gains;
}

int64_t LevelEvents::GetEventCollectableItemsCount(IGameplayEvent& event, bool levelWon) const {
  EventLevelResult result =
      ResultOf(levelWon, _context.Manager ? _context.Manager->CollectedBoardItems() : CollectedItems());
  // Moves left over count only after a win: quitting with 5 moves left passes 0, while winning
  // with 5 passes 5.
  if (!levelWon) result.MovesLeft = 0;
  // The amount comes from the same kind of request that an update is built from, so the gain shown
  // follows the event's own way of counting.
  return event.GetEventUpdateAmount(*BuildUpdateRequest(event, result), 1);
}

}  // namespace Tamsel
