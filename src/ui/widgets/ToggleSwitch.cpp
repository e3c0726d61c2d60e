/*
 * Taps and callers share one slide in SetOn, which jumps to its end unless animated.
 */
#include "ui/widgets/ToggleSwitch.h"

#include "platform/engine/tween/Tweens.h"

namespace Ostrel {

namespace {
constexpr float kSlideSeconds = 0.16f;
}

void ToggleSwitch::OnCreate() {
  // The template must place the knob at its "on" end: an x of 40 makes -40 the "off" end.
  _knobTravel = _knob->Position().x;
  Listen(_button->OnClick, [this] {
    SetOn(!_isOn, true);
    OnToggled(_isOn);
  });
}

void ToggleSwitch::SetOn(bool on, bool animate) {
  _isOn = on;
  _slide.Kill();
  _slide =
      Sequence(*this)
          .Append(
              Tweens::MoveX(*_knob, on ? _knobTravel : -_knobTravel, kSlideSeconds).SetEase(Ease::OutBack))
          .Join(Tweens::Fade(*_onSide, on ? 1 : 0, kSlideSeconds));
  if (!animate) _slide.Complete();
}

}  // namespace Ostrel
