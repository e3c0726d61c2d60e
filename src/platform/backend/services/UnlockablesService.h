// Rewards that open some time after the player starts them. The embedded backend offers none, so this is
// only what a backend that does has to provide.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/backend/system/ObservableSystemBase.h"

namespace Ostrel {

struct UnlockableRecord {
  std::string Name;
  /// Unix seconds; 0 until it is started.
  int64_t UnlockStartTimeSec = 0;
  int64_t WaitTimeSec = 0;
};

class UnlockablesService : public ObservableSystemBase<UnlockablesService> {
 public:
  virtual ~UnlockablesService() = default;
  virtual std::vector<UnlockableRecord> Unlockables() const = 0;
};

}  // namespace Ostrel
