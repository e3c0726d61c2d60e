#include "ui/popups/DialogMotion.h"

#include "platform/engine/tween/Tweens.h"

namespace Ostrel {

namespace {
constexpr float kSeconds = 0.1f, kLagSeconds = 0.05f;
}

DialogMotion::DialogMotion(Component* owner)
    : PartOf(*owner),
      _dialog(*owner),
      _content(owner, "Content"),
      _backdrop(owner, "Backdrop"),
      _aside(owner, "Aside", Need::Optional) {}

void DialogMotion::Conceal() {
  _content->SetScale(0);
  _backdrop->SetAlpha(0);
  if (_aside) _aside->SetAlpha(0);
  _dialog.GetNode().SetTouchable(false);
}

Task<> DialogMotion::Open(bool animate, bool showBackdrop) {
  _motion.Kill();
  _dialog.GetNode().SetTouchable(true);
  _content->SetTouchable(true);
  _motion = Sequence(_dialog)
                .Insert(0, Tweens::Fade(*_backdrop, showBackdrop ? 1 : 0, kSeconds))
                .Insert(kLagSeconds, Tweens::Scale(*_content, 1, kSeconds).SetEase(Ease::OutBack));
  if (_aside) _motion.Insert(kLagSeconds, Tweens::Fade(*_aside, 1, kSeconds));
  if (!animate) _motion.Complete();
  return _motion;
}

Task<> DialogMotion::Close(bool animate) {
  _motion.Kill();
  _content->SetTouchable(false);
  if (animate) {
    _motion = Sequence(_dialog)
                  .Insert(0, Tweens::Scale(*_content, 0, kSeconds))
                  .Insert(kLagSeconds, Tweens::Fade(*_backdrop, 0, kSeconds));
    if (_aside) _motion.Insert(0, Tweens::Fade(*_aside, 0, kSeconds));
    co_await _motion;
  }
  if (_dialog.IsAlive()) Conceal();
}

}  // namespace Ostrel
