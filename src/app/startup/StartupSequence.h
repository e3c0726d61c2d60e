// The way from initialised services to the player's first screen.
#pragma once

#include "platform/base/Event.h"
#include "platform/base/Task.h"

namespace Tamsel {

class LiveOpsIdentity;

class StartupSequence {
 public:
  explicit StartupSequence(const LiveOpsIdentity& identity) : _identity(identity) {}

  Task<> Run();

 private:
  Task<> IdentifyPlayer() const;
  void ReportLaunch();

  const LiveOpsIdentity& _identity;
  Subscription _screenViews;
};

}  // namespace Tamsel
