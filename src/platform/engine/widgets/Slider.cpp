/*
 * Maps a touch along the node's width to a value and shows it on the fill and the knob. Presses
 * and drags take the same path through `OnDrag` to `SetValue`, which clamps, shows and then
 * reports.
 */
#include "platform/engine/widgets/Slider.h"

#include <algorithm>

#include "platform/engine/templates/Attributes.h"

namespace Ostrel {

void Slider::SetValue(float value) {
  value = std::clamp(value, _min, _max);
  // Setting the same value again refreshes the picture but raises no event.
  const bool changed = std::exchange(_value, value) != value;
  Show();
  if (changed) OnValueChanged(value);
}

void Slider::Configure(const Attributes& attributes) {
  _value = attributes.Number("value");
  _interactable = attributes.Flag("interactable", true);
}

void Slider::OnCreate() {
  GetNode().SetBlocksTouches(_interactable);
  Show();
}

void Slider::OnDrag(const Touch& touch) {
  const Rect track = GetNode().LocalRect();
  if (!_interactable || track.Size().x <= 0) return;
  // A quarter of the way along a range of 0 to 1 gives 0.25. A touch past either end is clamped by
  // `SetValue`.
  SetValue(Lerp(_min, _max, (GetNode().ToLocal(touch.position).x - track.min.x) / track.Size().x));
}

void Slider::Show() {
  const float fraction = _max > _min ? (_value - _min) / (_max - _min) : 0;
  if (_fill) _fill->SetFill(fraction);
  if (_knob) _knob->SetAnchor({fraction, 0.5f});
}

}  // namespace Ostrel
