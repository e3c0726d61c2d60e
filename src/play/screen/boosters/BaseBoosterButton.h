// A button that hands a booster's id to the game manager.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/widgets/Button.h"

namespace Tamsel {

class BaseBoosterButton : public Component {
 public:
  struct BoosterButtonData {
    std::string BoosterType;
    int Count = 0;
    /// Not available yet; for a pre-level booster, not selected.
    bool IsLocked = false;
    std::function<void(const std::string& boosterType)> OnButtonClicked;
  };

  void Init(BoosterButtonData data);
  virtual void RefreshBooster(int count) = 0;
  /// Lifts the button above the screen's dim, or above a tutorial's.
  virtual void Highlight(bool highlight, bool isTutorial);

  const std::string& BoosterType() const { return _data.BoosterType; }

 protected:
  void OnCreate() override;
  virtual void Redraw() = 0;

  Part<Button> _boosterButton{this};
  BoosterButtonData _data;
};

}  // namespace Tamsel
