/*
 * Turns touches into a press animation and a click. Press and release both go through `SinkTo`,
 * which runs one tween at a time on the node's press scale, while a tap raises `OnClick`.
 */
#include "platform/engine/widgets/Button.h"

#include "platform/engine/templates/Attributes.h"
#include "platform/engine/tween/Tweens.h"

namespace Ostrel {

namespace {
constexpr float kSinkSeconds = 0.06f, kRiseSeconds = 0.18f;
}

void Button::Configure(const Attributes& attributes) {
  _interactable = attributes.Flag("interactable", true);
  _pressedScale = attributes.Number("pressedScale", _pressedScale);
}

void Button::OnPress(const Touch&) {
  if (IsInteractable()) SinkTo(_pressedScale, kSinkSeconds, Ease::OutQuad);
}

// Asks nothing about `_interactable`, so a button that is switched off while held still rises to
// 1.
void Button::OnRelease() { SinkTo(1, kRiseSeconds, Ease::OutBack); }

void Button::OnTap() {
  if (IsInteractable()) OnClick();
}

void Button::SinkTo(float factor, float seconds, Ease ease) {
  // Two live tweens would both write the scale. The new one starts from the present scale, so a
  // quick release rises from wherever the sinking had got to.
  _motion.Kill();
  _motion = Tweens::Value(*this, GetNode().PressScale(), factor, seconds, [this](float scale) {
              GetNode().SetPressScale(scale);
            }).SetEase(ease);
}

}  // namespace Ostrel
