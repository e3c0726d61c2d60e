// A fixture that plays the shipped tutorials on the shipped levels.
#pragma once

#include "platform/backend/services/TutorialProgressService.h"
#include "platform/backend/system/SystemsContainer.h"
#include "playtest/TutorialGuide.h"
#include "support/InLevel.h"
#include "tutorials/TutorialsHandler.h"

namespace Tamsel {

// Levels are entered through Enter, which leaves a tutorial at its first step; the tests then
// advance it with PassStep or Finish.
struct TutorialPlay : InLevel {
  using InLevel::InLevel;
  /// Stops at the first step of that level's tutorial.
  void Enter(int level, std::initializer_list<std::string> setUp = {}) {
    Do({"set level " + std::to_string(level), "set events off"});
    Do(setUp);
    Relaunch();
  }
  void Relaunch() {
    // Tapping stops as soon as a tutorial runs, so one that starts on the home screen is not
    // tapped past.
    Do({"launch"});
    while (Running().empty() && Screen() == kHome) game.Tap("Play");
  }
  void PassStep() {
    const int step = Handler().CurrentStep();
    // Handler is looked up anew each round. Five touches may leave the step unchanged; the sixth
    // round throws instead of looping on.
    for (int touches = 0; !Running().empty() && Handler().CurrentStep() == step; ++touches) {
      if (touches == kMaxTouchesInAStep || !TutorialGuide::FollowTutorial(game))
        throw InvalidOperationError("The step cannot be passed.");
      game.Settle();
    }
  }
  // Cannot hang on a stuck step, because PassStep throws.
  void Finish() {
    while (!Running().empty()) PassStep();
  }

  static TutorialsHandler& Handler() { return *FindOnStage<TutorialsHandler>(); }
  static std::string Running() { return TutorialGuide::Current(); }
  // The record is dereferenced unchecked, so the id must have one.
  static bool IsCompleted(const std::string& id) {
    return GetSystem<TutorialProgressService>().GetTutorial(id)->State == TutorialRecordState::Completed;
  }
  int MovesLeft() const { return Level()["movesLeft"]; }

  static constexpr int kHammerLevel = 5, kMaxTouchesInAStep = 5;
};

}  // namespace Tamsel
