// The way from initialised services to the player's first screen.
#pragma once

#include "platform/base/Event.h"
#include "platform/base/Task.h"

namespace Ostrel {
class EmbeddedBackend;
}  // namespace Ostrel

namespace Tamsel {

class LiveOpsIdentity;

class StartupSequence {
 public:
  explicit StartupSequence(const LiveOpsIdentity& identity) : _identity(identity) {}

  /// `backend` holds the saved game, and tells whether one that could not be read was set aside.
  Task<> Run(EmbeddedBackend* backend);

 private:
  Task<> IdentifyPlayer() const;
  void ReportLaunch();

  const LiveOpsIdentity& _identity;
  Subscription _screenViews;
};

}  // namespace Tamsel
