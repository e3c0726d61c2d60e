/*
 * Makes the enter button the popup's answer, and plays the way out when it closes, whatever the
 * arguments of `Close` say.
 */
#include "events/features/league/JoinVovidiVareruzPopup.h"

#include "core/feedback/Feedback.h"
#include "platform/engine/tween/Tweens.h"

namespace Tamsel {

void JoinVovidiVareruzPopup::OnCreate() {
  Listen(_enterbutton->OnClick, [this] { Select(true); });
}

Task<> JoinVovidiVareruzPopup::Close(bool, PopupCloseReason) {
  constexpr float kTextFadeSeconds = 0.5f, kZoom = 1.8f, kZoomSeconds = 1.5f, kSceneryFadeSeconds = 0.3f;
  _safeAreaCanvasGroup->SetTouchable(false);
  Feedback::Play(AudioName::LeagueBusterEnterSfx);
  co_await Sequence(*this)
      .Append(Tweens::Fade(*_safeAreaCanvasGroup, 0, kTextFadeSeconds))
      .Join(Tweens::Scale(*_background, kZoom, kZoomSeconds))
      .Append(Tweens::Fade(*_scenery, 0, kSceneryFadeSeconds));
  // The popup may have been destroyed while the sequence was awaited, and its node must not be
  // touched then.
  if (IsAlive()) GetNode().Destroy();
}

}  // namespace Tamsel
