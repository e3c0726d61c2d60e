// How the home screen drives the live events' part of it.
#pragma once

#include <optional>

#include "events/model/EventProgression.h"
#include "ui/screens/IScreen.h"

namespace Tamsel {

/// Implemented by one component below the home screen, which also slides it in and out.
class IHomeEventsUi : public IScreenComponentAnimator {
 public:
  /// Once, when the services and the lives and coins widgets are ready.
  virtual void Initialize() = 0;
  /// Plays what the last level did to each event. The coins have flown in, and the ladder waits for it.
  virtual Task<> OnShown(std::optional<EventProgressions> stagesProgressed) = 0;
  /// Opens the popups and tutorials that are due, as the last step before the screen takes input.
  virtual Task<> AttemptShowEventPopups() = 0;
  virtual void OnHidden() = 0;
};

}  // namespace Tamsel
