// A navigator whose screens are pages side by side, which the player can swipe through.
#pragma once

#include "ui/screens/AbstractNavigator.h"
#include "ui/screens/ScrollSnapRect.h"

namespace Ostrel {

class ScrollNavigator : public AbstractNavigator {
 public:
  Task<IScreen*> ShowScreen(IScreen* screen, ViewData data) override;
  Task<> HideScreen() override;
  void ToggleSwipeControls(bool enabled) { _scrollSnapRect->ToggleSwipeControls(enabled); }

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  Task<> CreateScreens(std::vector<std::string> templates) override;

  Part<ScrollSnapRect> _scrollSnapRect{this};
  int _startingPage = 0;
};

}  // namespace Ostrel
