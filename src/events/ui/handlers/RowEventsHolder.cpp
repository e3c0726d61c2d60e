/*
 * Keeps a flag for each event of the row and derives the row's own visibility from them.
 */
#include "events/ui/handlers/RowEventsHolder.h"

#include <algorithm>

namespace Tamsel {

void RowEventsHolder::SetupEventId(LiveEventId id) {
  if (!_activeEvents.emplace(id, false).second) {
    throw ArgumentError(std::string("The row already holds ") + NameOf(id) + ".");
  }
}

void RowEventsHolder::SetEventActive(LiveEventId id, bool active) {
  if (!_activeEvents.contains(id)) return;
  _activeEvents[id] = active;
  // With flags {true, false} the row stays; with {false, false} it hides.
  GetNode().SetActive(std::ranges::any_of(_activeEvents, [](const auto& event) { return event.second; }));
}

}  // namespace Tamsel
