// Promises more to come. Every button answers "Close".
#pragma once

#include "ui/popups/AnimatedPopup.h"

namespace Tamsel {

class StayTunedPopup : public AnimatedPopup<std::string> {
 public:
  Task<> Open(bool animate) override {
    ClearClickHandlers();
    for (Button* button : GetNode().FindAllInChildren<Button>()) SelectOnClick(*button, "Close");
    MarkInitialized();
    return AnimatedPopup::Open(animate);
  }
};

}  // namespace Tamsel
