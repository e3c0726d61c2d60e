// The tray at the bottom of an in-level screen, or something that slides with it.
#pragma once

#include "play/screen/SlidingWidget.h"

namespace Tamsel {

class GameplayScreenBoosterBar : public SlidingWidget {
 public:
  GameplayScreenBoosterBar() : SlidingWidget({0, -400}) {}
};

}  // namespace Tamsel
