// The way from initialised services to the player's first screen.
#pragma once

#include "platform/base/Event.h"
#include "platform/base/Task.h"

namespace Ostrel {
class ISaveHealth;
}  // namespace Ostrel

namespace Tamsel {

class LiveOpsIdentity;

class StartupSequence {
 public:
  explicit StartupSequence(const LiveOpsIdentity& identity) : _identity(identity) {}

  /// `save` tells whether progress that could not be read was set aside. It outlives the run.
  Task<> Run(ISaveHealth* save);

 private:
  Task<> IdentifyPlayer() const;
  void ReportLaunch();

  const LiveOpsIdentity& _identity;
  Subscription _screenViews;
};

}  // namespace Tamsel
