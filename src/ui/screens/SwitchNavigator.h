// A navigator whose screens lie on top of each other and replace each other at once.
#pragma once

#include "ui/screens/AbstractNavigator.h"

namespace Ostrel {

class SwitchNavigator : public AbstractNavigator {
 public:
  Task<IScreen*> ShowScreen(IScreen* screen, ViewData data) override;
  /// Some screen is always showing here, so this does nothing.
  Task<> HideScreen() override { return {}; }

 private:
  Task<> CreateScreens(std::vector<std::string> templates) override;
};

}  // namespace Ostrel
