// The way from initialised services to the player's first screen.
#pragma once

#include <string>

#include "platform/base/Event.h"
#include "platform/base/Task.h"

namespace Tamsel {

class LiveOpsIdentity;

class StartupSequence {
 public:
  explicit StartupSequence(const LiveOpsIdentity& identity) : _identity(identity) {}

  /// `damagedSaveCopy` names where a saved game that could not be read was kept, or is empty.
  Task<> Run(std::string damagedSaveCopy);

 private:
  Task<> IdentifyPlayer() const;
  void ReportLaunch();

  const LiveOpsIdentity& _identity;
  Subscription _screenViews;
};

}  // namespace Tamsel
