// The base of the main menu's pages.
#pragma once

#include "ui/screens/BaseScreen.h"

namespace Ostrel {

/// It stays visible when hidden, to be seen during a swipe, and only stops taking touches.
class TabScreen : public BaseScreen {
 public:
  void Initialize() override {
    BaseScreen::Initialize();
    GetNode().SetAlpha(1);
  }

  Task<> Hide() override {
    GetNode().SetTouchable(false);
    return {};
  }
};

// Pages without behaviour, which the menu shows only if its template lists them.
class ChallengesScreen : public TabScreen {};
class TeamsScreen : public TabScreen {};

}  // namespace Ostrel
