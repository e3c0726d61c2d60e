// The gate of the league. Its one button answers true, and its closing carries the player through the gate.
#pragma once

#include "platform/engine/widgets/Button.h"
#include "ui/popups/AbstractPopup.h"

namespace Tamsel {

class JoinVovidiVareruzPopup : public AbstractPopup<bool> {
 public:
  Task<> Open(bool) override { return {}; }
  Task<> Close(bool animate, PopupCloseReason reason) override;

 protected:
  void OnCreate() override;

 private:
  Part<Node> _scenery{this, "Scenery"};
  Part<Node> _background{this, "Palace"};
  Part<Node> _safeAreaCanvasGroup{this, "Invitation"};
  Part<Button> _enterbutton{this, "Enter"};
};

}  // namespace Tamsel
