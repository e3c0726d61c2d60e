// The shell around the main menu's pages, with the tab bar.
#pragma once

#include "ui/screens/BaseScreen.h"
#include "ui/shell/MainMenuButtomBar.h"

namespace Ostrel {

class MainMenuScreen : public BaseScreen {
 public:
  void Initialize() override {
    BaseScreen::Initialize();
    _buttomBar->Initialize();
  }

  /// Hides the current page too, so that it is shown afresh on the way back.
  Task<> Hide() override {
    co_await BaseScreen::Hide();
    if (INavigator* pages = ChildNavigator()) co_await pages->HideScreen();
  }

 private:
  Part<MainMenuButtomBar> _buttomBar{this};
};

}  // namespace Ostrel
