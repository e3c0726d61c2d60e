// A value in a range, shown by the image "Fill" and the node "Knob". The player can set it if it is
// interactable.
#pragma once

#include "platform/engine/input/PointerRouter.h"
#include "platform/engine/widgets/Image.h"

namespace Ostrel {

class Slider : public Component, public IPressHandler, public IDragHandler {
 public:
  Event<float> OnValueChanged;

  float Value() const { return _value; }
  void SetValue(float value);

 protected:
  void Configure(const Attributes& attributes) override;
  void OnCreate() override;
  void OnResize() override { Show(); }

 private:
  void OnPress(const Touch& touch) override { OnDrag(touch); }
  bool AcceptsDrag(Vec2) const override { return _interactable; }
  void OnDrag(const Touch& touch) override;
  void Show();

  Part<Image> _fill{this, "Fill", Need::Optional};
  Part<Node> _knob{this, "Knob", Need::Optional};
  float _value = 0, _min = 0, _max = 1;
  bool _interactable = true;
};

}  // namespace Ostrel
