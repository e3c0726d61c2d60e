/*
 * Moves a widget between its resting place and a point out of sight. One stored tween serves both
 * directions, so a new slide replaces the last.
 */
#include "play/screen/SlidingWidget.h"

#include "platform/engine/templates/Attributes.h"
#include "platform/engine/tween/Tweens.h"

namespace Tamsel {

void SlidingWidget::Configure(const Attributes& attributes) { _away = attributes.Vector("away", _away); }

Task<> SlidingWidget::Slide(Vec2 from, Vec2 to, Ease ease, bool animate) {
  constexpr float kSlideSeconds = 0.4f;
  // A slide still under way would go on moving the node away from the position set next.
  _slide.Kill();
  GetNode().SetPosition(animate ? from : to);
  if (animate) _slide = Tweens::Move(GetNode(), to, kSlideSeconds).SetEase(ease);
  return _slide;
}

}  // namespace Tamsel
