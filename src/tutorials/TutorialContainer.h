// The root of a tutorial's template. It shows nothing itself; its steps do.
#pragma once

#include "ui/tutorials/AbstractTutorial.h"

namespace Tamsel {

/// `needs` lists the items that the steps have the player use. With `booster`, in-game boosters are free
/// while it runs.
class TutorialContainer : public AbstractTutorial {
 public:
  Task<> Show(bool) override { return {}; }
  Task<> Hide(bool) override { return {}; }

  bool IsBoosterTutorial() const { return _isBoosterTutorial; }
  /// Without it, the button that a step points at would open an offer, and the step could not be passed.
  bool HasStock() const;

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  std::vector<std::string> _neededItems;
  bool _isBoosterTutorial = false;
};

}  // namespace Tamsel
