// Says that the network failed. It answers with the caption of its one button.
#pragma once

#include "platform/engine/widgets/Label.h"
#include "ui/popups/AnimatedPopup.h"

namespace Tamsel {

class ConnectionLostPopup : public AnimatedPopup<std::string> {
 public:
  ConnectionLostPopup() : AnimatedPopup("[Connection Lost Popup] was not initialized.") {}

  /// An empty caption leaves the popup uninitialised.
  void Initialize(const std::string& actionText) {
    if (actionText.empty()) return;
    _actionButtonText->SetText(actionText);
    SelectOnClick(*_actionButton, actionText);
    MarkInitialized();
  }

 private:
  Part<Button> _actionButton{this, "Action"};
  Part<Label> _actionButtonText{this, "Action/Label"};
};

}  // namespace Tamsel
