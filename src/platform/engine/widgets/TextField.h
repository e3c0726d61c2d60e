// One line that the player types into the label "Text". The node "Placeholder" shows while it is empty.
#pragma once

#include "platform/engine/input/PointerRouter.h"
#include "platform/engine/widgets/Label.h"

namespace Ostrel {

class TextField : public Component, public IPressHandler {
 public:
  Event<const std::string&> OnValueChanged;
  /// Return was pressed.
  Event<const std::string&> OnSubmit;

  const std::string& Text() const { return _label->Text(); }
  void SetText(std::string text);

  /// A tap focuses the field, and a touch elsewhere takes the focus away.
  bool IsFocused() const { return _focused; }
  void SetFocused(bool focused) { _focused = focused; }

 protected:
  void Configure(const Attributes& attributes) override;
  void OnCreate() override;
  void OnDisable() override { _focused = false; }

 private:
  void OnTap() override { _focused = true; }
  void OnUpdate() override;
  void Type(const std::string& text);
  void PressKey(const std::string& key);

  Part<Label> _label{this, "Text"};
  Part<Node> _placeholder{this, "Placeholder", Need::Optional};
  Handle<Node> _caret;
  int _maxLength = 0;
  bool _focused = false;
};

}  // namespace Ostrel
