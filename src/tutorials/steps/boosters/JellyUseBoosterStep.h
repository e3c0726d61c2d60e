// Shows where to use the armed `booster`, and waits until it has been used.
#pragma once

#include "tutorials/steps/board/JellyGameplayTutorialBaseStep.h"

namespace Tamsel {

/// The attribute `cell` is the hammer's target, lies in the glove's row or in the drill's column.
class JellyUseBoosterStep : public JellyGameplayTutorialBaseStep {
 public:
  Task<> Hide(bool) override { return JellyGameplayTutorialBaseStep::Hide(false); }

 protected:
  void Configure(const Attributes& attributes) override;
  Task<> ShowInLevel(bool animate) override;

 private:
  Vec2 GetPointerPositionForBooster(const std::vector<Vec2Int>& coords) const;
  void OnShuffleButtonClicked();

  Booster _booster = Booster::Hammer;
  Vec2Int _coordinate{0};
};

}  // namespace Tamsel
