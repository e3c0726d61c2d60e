// The screen that the player sees between levels: the home screen with the level ladder.
#pragma once

#include "home/ladder/LevelsLadder.h"
#include "home/screen/HomeScreen.h"

namespace Tamsel {

class JellyHomeScreen : public HomeScreen {
 public:
  void Initialize() override {
    HomeScreen::Initialize();
    _levelsLadder->Initialize();
  }

 private:
  void PrepareProgress(bool hasWon) override {
    _levelsLadder->BeforeShow(hasWon);
    // Once every level is won, the ladder's summit stands where it was.
    _summit->SetActive(!_levelsLadder->GetNode().IsActive());
  }
  Task<> ShowProgress(bool hasWon) override { return _levelsLadder->OnShown(hasWon); }

  Part<LevelsLadder> _levelsLadder{this};
  Part<Node> _summit{this, "DefaultBackground/Summit"};
};

}  // namespace Tamsel
