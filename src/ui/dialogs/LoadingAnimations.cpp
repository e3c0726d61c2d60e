/*
 * Runs two endless tweens, one turning a node and one adding dots to a label, each from Show until
 * Hide kills it.
 */
#include "ui/dialogs/LoadingAnimations.h"

#include "platform/engine/templates/Attributes.h"
#include "platform/engine/tween/Tweens.h"

namespace Ostrel {

namespace {
constexpr float kDots = 3, kDotsSeconds = 1;
}

void LoadingRotatingIconAnimation::Configure(const Attributes& attributes) {
  _convolutionDuration = attributes.Number("convolutionDuration", _convolutionDuration);
}

void LoadingRotatingIconAnimation::Show() {
  // A full turn ends at the angle it began from, so the loop repeats without a jump.
  Tweens::RotateBy(GetNode(), -360, _convolutionDuration).SetEase(Ease::InOutCubic).SetLoops(kForever);
}

void LoadingRotatingIconAnimation::Hide() { Tweens::Kill(GetNode()); }

}  // namespace Ostrel

namespace Tamsel {

void LoadingTextAnimation::Show() {
  // The text is captured once per Show, so dots are added to that text and do not pile up from
  // step to step. Rounding picks the count: 0.4 gives none, 1.6 gives two.
  _textTween = Tweens::Value(*this, 0, kDots, kDotsSeconds, [this, text = _loadingText->Text()](float dots) {
                 _loadingText->SetText(text + std::string(std::lround(dots), '.'));
               }).SetLoops(kForever);
}

}  // namespace Tamsel
