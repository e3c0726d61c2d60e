// What a move needs of the in-level screen.
#pragma once

#include "platform/base/Geometry.h"

namespace Tamsel::Classic {

class IComboDisplay {
 public:
  virtual ~IComboDisplay() = default;

  /// Cheers for that many stars merging at a world position.
  virtual void PlayComboAnimation(Vec2 position, int comboCount) = 0;
};

}  // namespace Tamsel::Classic
