// What the board's effects need of the panel that shows the level's goals.
#pragma once

#include "classic/rules/BoardItemData.h"
#include "platform/engine/scene/Node.h"

namespace Tamsel::Classic {

class IGoalPanel {
 public:
  virtual ~IGoalPanel() = default;

  /// The widget that collected items of that kind fly to; null when the level has no such goal.
  virtual Node* GetTargetGoalItem(BoardItemType type) = 0;
};

}  // namespace Tamsel::Classic
