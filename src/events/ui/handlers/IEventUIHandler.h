// What the home screen asks of each live event's widget.
#pragma once

#include <memory>

#include "core/LiveEventId.h"
#include "events/model/EventProgression.h"
#include "platform/base/Task.h"

namespace Tamsel {

class IEventUIHandler {
 public:
  virtual ~IEventUIHandler() = default;

  virtual LiveEventId EventId() const = 0;
  /// Once, before anything else. A handler whose event does not exist hides itself for good.
  virtual void Initialize() = 0;
  /// Plays what the last level did to the event; `progression` is null when it did nothing.
  virtual Task<> OnShown(std::shared_ptr<IEventProgression> progression) = 0;
  /// The information popup. With `play` the player asked for it, and its action leads into a level.
  virtual Task<> ShowEventPopup(bool play) = 0;
  virtual Task<> EnterScreen(bool animate) = 0;
  virtual Task<> LeaveScreen(bool animate) = 0;
  /// The widget stands still until the next `OnShown`.
  virtual void OnHidden() = 0;
};

}  // namespace Tamsel
