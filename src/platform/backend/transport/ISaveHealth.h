// What the start-up asks of whatever keeps the player's progress before the game is shown: whether it takes
// writes, and whether progress that could not be read was set aside. A hosted backend would answer it too,
// and the answers come as a backend's do, off the frame.
#pragma once

#include <string>

#include "platform/base/Task.h"

namespace Ostrel {

/// What the damage that the start found cost the player.
enum class SaveLoss {
  /// Nothing of the save could be trusted, and a new game began.
  Everything,
  /// Rows of the tables beside the player's records: the progress, coins and goods are kept.
  SideRecords,
  /// The end of the log: the latest changes may be lost.
  LatestChanges,
  /// Some of the player's records, which did not read, as well as rows of the tables beside them: part of
  /// the progress, coins or goods may be lost, the rest is kept.
  PlayerRecords,
};

class ISaveHealth {
 public:
  virtual ~ISaveHealth() = default;

  /// Whether a write would be kept now. Looks again at every call, so that the player can mend the cause.
  virtual Task<bool> CanSave() = 0;
  /// Where the progress is kept, for the player to mend what keeps it from being written.
  virtual std::string SaveLocation() const = 0;
  /// Where damaged progress was kept aside at the start; empty when it was sound.
  virtual std::string DamagedSaveCopy() const = 0;
  /// What of it was lost, when there is such a copy.
  virtual SaveLoss DamagedSaveLoss() const = 0;
  /// Once the player has read where the damaged progress was kept.
  virtual Task<> ForgetDamagedSave() = 0;
};

}  // namespace Ostrel
