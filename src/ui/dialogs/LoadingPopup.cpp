/*
 * Shows a loading screen at once or after a delay. Initialize must come before Open: it picks one
 * of the two contents, finds the animation and makes the popup invisible. Open then reveals it,
 * and Close stops whatever is still pending, fades out and destroys the node.
 */
#include "ui/dialogs/LoadingPopup.h"

#include "platform/engine/templates/Attributes.h"
#include "platform/engine/tween/Tweens.h"

namespace Ostrel {

namespace {
constexpr float kFadeSeconds = 0.2f;
}

void LoadingPopup::Configure(const Attributes& attributes) {
  _showContentDelayMs = attributes.Integer("showContentDelayMs");
}

void LoadingPopup::Initialize(bool seeThrough, int showContentDelayMs) {
  _showContentDelayMs = showContentDelayMs;
  Initialize(seeThrough);
}

void LoadingPopup::Initialize(bool seeThrough) {
  _transparentLoadingContent->SetActive(seeThrough);
  _opaqueLoadingContent->SetActive(!seeThrough);
  _animation = GetNode().FindInChildren<ILoadingAnimation>();
  // A reveal left from before would otherwise raise the alpha that is set to 0 next.
  _showing.Kill();
  GetNode().SetAlpha(0);
  _isInitialized = true;
}

Task<> LoadingPopup::Open(bool) {
  if (!_isInitialized) throw InvalidOperationError("[Loading Popup] must be initialized first.");
  if (_showContentDelayMs > 0) {
    // The sequence is stored and not awaited, so Open ends while the delay still runs. A delay of
    // 250 ms becomes an interval of 0.25 s.
    _showing = Sequence(*this)
                   .AppendInterval(static_cast<float>(_showContentDelayMs) / 1000)
                   .AppendCallback([this] { StartAnimation(); })
                   .Append(Tweens::Fade(GetNode(), 1, kFadeSeconds));
  } else {
    StartAnimation();
    GetNode().SetAlpha(1);
  }
  co_return;
}

void LoadingPopup::StartAnimation() {
  if (_animation) _animation->Show();
}

Task<> LoadingPopup::Close(bool, Tamsel::PopupCloseReason) {
  // Comes before Hide: a close during the delay must not let the callback start the animation
  // afterwards.
  _showing.Kill();
  if (_animation) _animation->Hide();
  co_await Tweens::Fade(GetNode(), 0, kFadeSeconds);
  // The node may have been destroyed while the fade was awaited.
  if (IsAlive()) GetNode().Destroy();
}

}  // namespace Ostrel
