/*
 * Translates a level's result into the request type that matches an event's type. Each request
 * carries the event's id and only those parts of the result that its kind uses.
 */
#include "events/model/UpdateEventRequest.h"

namespace Tamsel {
namespace {

constexpr int kBonusPerMoveLeft = 10;

template <class Request>
std::shared_ptr<Request> NewRequest(LiveEventId id, int multiplierModifier) {
  auto request = std::make_shared<Request>();
  request->EventId = id;
  request->MultiplierModifier = multiplierModifier;
  return request;
}

}  // namespace

std::shared_ptr<const IUpdateEventRequest> BuildUpdateRequest(const IGameplayEvent& event,
                                                              const EventLevelResult& level) {
  const LiveEventId id = event.EventId();
  switch (event.EventType()) {
    case LiveEventType::BoardItemCollectionEvent: {
      auto request = NewRequest<UpdateBoardItemCollectionAchievementRequest>(id, level.MultiplierModifier);
      request->CollectedItems = level.CollectedItems;
      // A win with 3 moves left gives 30. A loss gives no bonus, though the collected items are
      // still passed on.
      request->BonusCount = level.LevelWon ? level.MovesLeft * kBonusPerMoveLeft : 0;
      return request;
    }
    case LiveEventType::LevelProgressionEvent: {
      // A race counts levels and not items, so the level's multiplier is replaced by 1.
      auto request = NewRequest<UpdateLevelProgressionAchievementRequest>(id, 1);
      request->LevelWon = level.LevelWon;
      return request;
    }
    case LiveEventType::LeaderboardEvent:
      return NewRequest<UpdateLeaderboardRequest>(id, level.MultiplierModifier);
    case LiveEventType::CollectableCollectionEvent:
      break;
  }
  // Reached by collectable collections, which need nothing beyond the id and the multiplier.
  return NewRequest<UpdateAchievementRequest>(id, level.MultiplierModifier);
}

}  // namespace Tamsel
