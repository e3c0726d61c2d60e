// The piggy-bank event: a won level adds a fixed amount, whatever was collected in it.
#pragma once

#include "events/model/achievements/AbstractAchievementEvent.h"

namespace Tamsel {

class CollectableCollectionAchievementEvent : public AbstractAchievementEvent {
 public:
  using AbstractAchievementEvent::AbstractAchievementEvent;

  LiveEventType EventType() const override { return LiveEventType::CollectableCollectionEvent; }
  int64_t GetEventUpdateAmount(const IUpdateEventRequest& updateRequest, int multiplier) override;
};

}  // namespace Tamsel
