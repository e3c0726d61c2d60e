// The league event, as far as the home screen's look depends on it.
#pragma once

#include "events/model/EventsSystem.h"
#include "events/model/league/AbstractLeaderboardEvent.h"
#include "platform/backend/system/SystemsContainer.h"

namespace Tamsel {

/// Null when there is none.
inline AbstractLeaderboardEvent* FindLeague() {
  const auto* events = FindSystem<EventsSystem>();
  return events ? events->GetGameplayEventById<AbstractLeaderboardEvent>(LiveEventId::league_event) : nullptr;
}

inline LeaderboardEventState LeagueState() {
  const auto* league = FindLeague();
  return league ? league->EventState() : LeaderboardEventState::UnAccessible;
}

}  // namespace Tamsel
