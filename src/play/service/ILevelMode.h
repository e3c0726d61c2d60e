// What the shared level flows ask of the board mode that is being played.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Namespaces.h"
#include "platform/base/Task.h"

namespace Tamsel {

struct GoalResult {
  std::string IconSprite;
  bool IsCompleted = false;
};

struct BoosterUnlock {
  std::string BoosterId;
  /// The booster is unlocked from this tutorial's level on.
  std::string TutorialId;
};

struct ModeRules {
  std::string Scene;
  /// The inventory's category of the boosters that are used during a level.
  std::string BoosterCategory;
  std::vector<BoosterUnlock> Unlocks;
  /// The older mode has no quest and no ads, never looks for new levels, and reports less to analytics.
  bool IsClassic = false;
};

class ILevelMode {
 public:
  virtual ~ILevelMode() = default;

  virtual const ModeRules& Rules() const = 0;
  /// Begins an attempt at the next level, unless the player backs out.
  virtual Task<> InitiateLevelSequence() = 0;
  /// Begins another attempt from the result popup.
  virtual Task<> LoadLevelAndResetScene() = 0;
  // Of the attempt last begun.
  virtual int MovesLeft() const = 0;
  virtual std::vector<GoalResult> Goals() const = 0;
};

}  // namespace Tamsel
