/*
 * Runs the frame shared by the ceremonies: the backdrop fades in, the content appears, the derived
 * class plays its entrance, and its taps lead to the answer. GrowIn and TapToContinue are the
 * building blocks that derived classes use for those two steps.
 */
#include "events/features/quest/popups/QuestCeremonyPopup.h"

#include "core/feedback/Feedback.h"
#include "events/ui/NextTap.h"
#include "platform/engine/tween/Tweens.h"

namespace Tamsel {

namespace {
constexpr float kFadeSeconds = 0.1f;
}

void QuestCeremonyPopup::OnCreate() {
  _backdrop->SetAlpha(0);
  _content->SetActive(false);
}

Task<> QuestCeremonyPopup::Open(bool animate) {
  if (animate) co_await Tweens::Fade(*_backdrop, 1, kFadeSeconds);
  // Covers the opening without animation, where the alpha is still 0 from OnCreate.
  _backdrop->SetAlpha(1);
  _content->SetActive(true);
  co_await PlayEntrance();
  // Detached, so that Open ends with the entrance while the taps are still awaited.
  AnswerAfterTaps().Detach();
}

/// The popup has no other way out, so it also answers when the show has failed.
Task<> QuestCeremonyPopup::AnswerAfterTaps() {
  const auto error = co_await ErrorOf(PlayTaps());
  SelectWhenAsked(true);
  // Rethrown only after answering, so the error isn't lost and whoever waits for the popup isn't
  // held up by it.
  if (error) std::rethrow_exception(error);
}

Task<> QuestCeremonyPopup::Close(bool animate, PopupCloseReason) {
  constexpr float kDelaySeconds = 0.05f;
  if (animate) co_await Tweens::Fade(*_backdrop, 0, kFadeSeconds).SetDelay(kDelaySeconds);
  GetNode().Destroy();
}

// The title, the prize and the given node start at 0, 0.1 and 0.2 s, so with 0.3 s each the whole
// takes 0.5 s. The sequence is returned so that callers can insert more alongside.
Sequence QuestCeremonyPopup::GrowIn(Node& last, float seconds) {
  constexpr float kStaggerSeconds = 0.1f;
  const Sequence entrance(*this);
  float start = 0;
  for (Node* node : {&*_title, &*_prize, &last}) {
    node->SetScale(0);
    entrance.Insert(start, Tweens::Scale(*node, 1, seconds).SetEase(Ease::OutBack));
    start += kStaggerSeconds;
  }
  return entrance;
}

Task<> QuestCeremonyPopup::TapToContinue() {
  constexpr float kBlinkSeconds = 0.5f;
  Feedback::Play(AudioName::LotusTapToContinueActivated);
  // An earlier tap may have stopped the blinking at any alpha, so each wait starts from 0.
  _tapToContinueText->SetAlpha(0);
  _tapToContinueText->SetActive(true);
  const Tween blink = Tweens::Fade(*_tapToContinueText, 1, kBlinkSeconds).SetLoops(kForever, Loop::Yoyo);
  co_await NextTap(_tapToContinueButton);
  // The blinking loops forever and has to be ended by hand.
  blink.Kill();
  _tapToContinueText->SetActive(false);
}

}  // namespace Tamsel
