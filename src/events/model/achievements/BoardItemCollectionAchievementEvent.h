// The collection event: a won level adds the items of one kind that were collected, and a bonus for moves
// left.
#pragma once

#include "events/model/achievements/AbstractAchievementEvent.h"

namespace Tamsel {

class BoardItemCollectionAchievementEvent : public AbstractAchievementEvent {
 public:
  using AbstractAchievementEvent::AbstractAchievementEvent;

  LiveEventType EventType() const override { return LiveEventType::BoardItemCollectionEvent; }
  int64_t GetEventUpdateAmount(const IUpdateEventRequest& updateRequest, int multiplier) override;
};

}  // namespace Tamsel
