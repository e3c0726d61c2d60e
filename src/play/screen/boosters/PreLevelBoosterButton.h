// The button of a booster that was chosen before the level. It shows until that booster is taken.
#pragma once

#include "play/screen/boosters/BaseBoosterButton.h"

namespace Tamsel {

class PreLevelBoosterButton : public BaseBoosterButton {
 public:
  void RefreshBooster(int count) override { GetNode().SetActive(count > 0); }

 private:
  void Redraw() override { GetNode().SetActive(!_data.IsLocked); }
};

}  // namespace Tamsel
