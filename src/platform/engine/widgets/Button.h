// Makes its node tappable. It sinks while pressed.
#pragma once

#include "platform/engine/input/PointerRouter.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/tween/Tween.h"

namespace Ostrel {

class Button : public Component, public IPressHandler {
 public:
  Event<> OnClick;

  /// A button that is not interactable still stops touches.
  bool IsInteractable() const { return _interactable && IsRunning(); }
  void SetInteractable(bool interactable) { _interactable = interactable; }

 protected:
  void Configure(const Attributes& attributes) override;
  void OnCreate() override { GetNode().SetBlocksTouches(true); }

 private:
  void OnPress(const Touch& touch) override;
  void OnRelease() override;
  void OnTap() override;
  void SinkTo(float factor, float seconds, Ease ease);

  bool _interactable = true;
  float _pressedScale = 0.93f;
  Tween _motion;
};

}  // namespace Ostrel
