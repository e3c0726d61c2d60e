// A badge with the time for which collectables still count double, for a screen without a play button.
#pragma once

#include "core/time/Timer.h"
#include "platform/engine/widgets/Label.h"

namespace Ostrel {
class InventoryService;
}

namespace Tamsel {

class HomeScreenDoubleModifier : public Component {
 public:
  void Initialize();

 private:
  void OnUpdate() override;
  void OnNext(const InventoryService& inventory);

  Part<Node> _doubleModifierIcon{this, "DoubleTag"};
  Part<Label> _timerText{this, "Time"};
  Timer _timer{"BlockModifierTimer", 0, false};
};

}  // namespace Tamsel
