/*
 * Poses the letters of a label as a function of time alone. AnimateCharacters runs a linear tween
 * whose value is the elapsed seconds and hands each value to Pose, while Reset stops it and poses
 * time 0, where no letter has grown yet.
 */
#include "events/ui/rewards/TextEffect.h"

#include <algorithm>

#include "platform/engine/tween/Tweens.h"

namespace Tamsel {

namespace {
constexpr float kLetterSeconds = 0.5f, kLetterDelay = 0.05f;
constexpr float kOvershoot = 3;
// At either end of the text.
constexpr float kEndDegrees = 19.75f, kEndDropPerWidth = 0.076f;

float LetterPlace(const Glyph& glyph) { return static_cast<float>(glyph.index); }

}  // namespace

void TextEffect::Reset() {
  _animation.Kill();
  Pose(0);
}

void TextEffect::AnimateCharacters() {
  const std::vector<Glyph>& glyphs = _textLabel->Layout().glyphs;
  // The last letter starts latest, so its turn sets the length: with index 9 it is 0.5 + 0.45 =
  // 0.95 seconds.
  const float seconds = kLetterSeconds + kLetterDelay * (glyphs.empty() ? 0 : LetterPlace(glyphs.back()));
  _animation.Kill();
  _animation =
      Tweens::Value(*this, 0, seconds, seconds, [this](float now) { Pose(now); }).SetEase(Ease::Linear);
}

void TextEffect::Pose(float seconds) {
  std::vector<Glyph>& glyphs = _textLabel->Layout().glyphs;
  if (glyphs.empty()) return;
  const float left = glyphs.front().bounds.min.x, width = glyphs.back().bounds.max.x - left;

  for (Glyph& glyph : glyphs) {
    // A blank takes its turn without showing.
    const float grown = std::clamp((seconds - kLetterDelay * LetterPlace(glyph)) / kLetterSeconds, 0.f, 1.f);
    // Runs from about 1 at the left through 0 in the middle to about -1 at the right. The sign
    // tilts the two halves in opposite directions, and the square below lowers both alike: for a
    // width of 200, a letter at side 0.5 drops 0.076 * 200 * 0.25 = 3.8.
    const float side = 1 - 2 * (glyph.bounds.Center().x - left) / width;
    const float drop = kEndDropPerWidth * width * side * side;
    // A letter grows from the middle of its foot.
    const Vec2 foot(0, -glyph.bounds.Size().y / 2);
    const float scale = grown > 0 ? Evaluate(Ease::OutBack, grown, kOvershoot) : 0;
    glyph.motion =
        Transform::From(foot, kEndDegrees * side, Vec2(scale)) * Transform{.origin = -foot - Vec2(0, drop)};
  }
}

}  // namespace Tamsel
