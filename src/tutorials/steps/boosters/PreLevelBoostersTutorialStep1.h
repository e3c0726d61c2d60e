// Over the pre-level popup: points at each booster until all are on, then at Play. It ends inside the level.
#pragma once

#include "play/offers/PreLevelBoosterPopup.h"
#include "tutorials/pointers/JellyTutorialPointer.h"
#include "tutorials/steps/LayerTutorialStep.h"

namespace Tamsel {

/// The children of "Pointers" point at the popup's boosters, in their order.
class PreLevelBoostersTutorialStep1 : public LayerTutorialStep {
 public:
  PreLevelBoostersTutorialStep1() : LayerTutorialStep(kFadeSeconds) {}

  Task<> Show(bool animate) override;
  /// The layer has faded while the level was loading.
  Task<> Hide(bool) override { return LayerTutorialStep::Hide(false); }

 private:
  static constexpr float kFadeSeconds = 0.3f;

  void PointAt(Button& button, JellyTutorialPointer& pointer);
  void OnPreBoosterButtonClicked(Button& button, JellyTutorialPointer& pointer);
  void PointAtPlay();
  void OnPlayButtonClicked();

  Part<Node> _tutorialPointers{this, "Pointers"};
  Part<JellyTutorialPointer> _playPointer{this, "PlayPointer"};
  Part<Node> _textBox{this, "Speech"};
  Handle<PreLevelBoosterPopup> _preLevelBoosterPopup;
  size_t _boostersClicked = 0;
};

}  // namespace Tamsel
