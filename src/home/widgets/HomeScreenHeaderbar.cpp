/*
 * Slides the header bar in and out above its resting place. Entering and leaving are the same move
 * with the offsets swapped, and both start by stopping a slide that is still running.
 */
#include "home/widgets/HomeScreenHeaderbar.h"

#include "platform/engine/tween/Tweens.h"

namespace Tamsel {

namespace {
constexpr Vec2 kOffScreen{0, 300};
constexpr float kSlideSeconds = 0.5f;
}  // namespace

Task<> HomeScreenHeaderbar::EnterScreen(bool animate) {
  return Slide(kOffScreen, Vec2(0), Ease::OutBack, animate);
}

Task<> HomeScreenHeaderbar::LeaveScreen(bool animate) {
  return Slide(Vec2(0), kOffScreen, Ease::InBack, animate);
}

Task<> HomeScreenHeaderbar::Slide(Vec2 fromOffset, Vec2 toOffset, Ease ease, bool animate) {
  Node& bar = GetNode();
  Tweens::Kill(bar);
  // With animation the bar jumps to the start, otherwise straight to the end: entering begins at
  // an offset of 300 or lands at 0 immediately.
  bar.SetPosition(_componentPosition + (animate ? fromOffset : toOffset));
  if (animate) co_await Tweens::Move(bar, _componentPosition + toOffset, kSlideSeconds).SetEase(ease);
}

}  // namespace Tamsel
