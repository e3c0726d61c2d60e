// The league, for players past the last level: each win scores, and joining starts the replay rounds anew.
#pragma once

#include "events/model/league/AbstractLeaderboardEvent.h"

namespace Tamsel {

class LeaderboardEvent : public AbstractLeaderboardEvent {
 public:
  using AbstractLeaderboardEvent::AbstractLeaderboardEvent;

  LiveEventType EventType() const override { return LiveEventType::LeaderboardEvent; }
  Task<bool> AttemptRoll() override;
  Task<bool> ClaimAsync() override;
  int64_t GetEventUpdateAmount(const IUpdateEventRequest& updateRequest, int multiplier) override;
};

}  // namespace Tamsel
