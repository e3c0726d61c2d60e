// A row of event buttons, which hides while none of its events shows.
#pragma once

#include <map>

#include "core/LiveEventId.h"
#include "platform/engine/scene/Component.h"

namespace Tamsel {

class RowEventsHolder : public Component {
 public:
  /// Enters the event as inactive. Throws when it is there already.
  void SetupEventId(LiveEventId id);
  /// An event that was not entered is ignored.
  void SetEventActive(LiveEventId id, bool active);

 private:
  std::map<LiveEventId, bool> _activeEvents;
};

}  // namespace Tamsel
