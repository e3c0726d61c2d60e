/*
 * Sends clones of a token hopping from beside this node to its origin, while a separate text
 * counts the reward. JumpTo stores the target and starts one delayed hop per token. Each landing
 * goes through OnHit, which dips the stored target, and then destroys the clone. The text runs in
 * a sequence of its own that the returned task does not wait for.
 */
#include "events/ui/rewards/JumpingRewards.h"

#include <algorithm>
#include <cmath>

#include "core/feedback/Feedback.h"
#include "platform/base/RandomSource.h"
#include "platform/engine/tween/Tweens.h"
#include "platform/engine/widgets/Image.h"

namespace Tamsel {

namespace {

// Indexed by the value of JumpingRewardIcon, so the order here must follow the enum.
constexpr const char* kTokenSprites[] = {"icons/piggy_hammer", "icons/crown", "icons/key"};

/// A squash on the spot, then a stretched hop to `target`.
Tween Jump(Node& icon, Vec2 target, std::function<void()> onHit) {
  constexpr float kSeconds = 0.4f, kHeight = 200, kTakeOff = 0.4f, kMostStretched = 0.6f, kSquash = 0.2f;
  // The starting point is read when the tween is made, not when its delay has passed, so the icon
  // must already stand in its place when Jump is called.
  const auto step = [&icon, from = icon.Position(), target](float t) {
    // Stays 0 until t reaches 0.4, which leaves the icon on the ground for its squash; at t = 0.7
    // it is 0.3 / 0.6 = 0.5, half the way.
    const float way = std::max(0.f, t - kTakeOff) / (1 - kTakeOff);
    // The root peaks at 0.5 halfway, so the hop rises 100 units above the straight line, half of
    // kHeight.
    const float arc = std::sqrt(std::max(0.f, way * (1 - way)));
    icon.SetPosition(Lerp(from, target, way) + Vec2(0, arc * kHeight));
    // Negative is a squash, positive a stretch. At t = 0.2 it is -1, a scale of (1.2, 0.8); at the
    // take-off it passes 0; at t = 0.6 it is 1, a scale of (0.8, 1.2), and from there it falls
    // evenly to 0 at the landing.
    const float stretch =
        t < kMostStretched ? -std::sin(1.5f * kPi * t / kMostStretched) : (1 - t) / (1 - kMostStretched);
    icon.SetScale({1 - kSquash * stretch, 1 + kSquash * stretch});
  };
  return Tweens::Value(icon, 0, 1, kSeconds, step).SetEase(Ease::Linear).OnComplete(std::move(onHit));
}

}  // namespace

Task<> JumpingRewards::JumpTo(Node& target, int totalCount, int multiplier,
                              JumpingRewardIcon jumpingRewardIcon) {
  constexpr int kMostTokens = 10;
  constexpr Vec2 kOffset{240, 0};
  constexpr float kTokensAt = 0.8f, kTextAt = 1.3f;
  _target = target;
  // Buttons sit along both edges; the show takes place on the side of the screen's middle.
  const Vec2 offset = GetNode().WorldPosition().x > 0 ? -kOffset : kOffset;

  std::vector<Task<>> jumps;
  // The turn also sets the delays, so the token made last, with turn 1, hops first. A total of 0
  // makes no token.
  for (int turn = std::min(totalCount, kMostTokens); turn > 0; --turn) {
    jumps.push_back(PlaceToken(jumpingRewardIcon, kTokensAt * offset, turn));
  }
  PlayText(kTextAt * offset, totalCount, multiplier);
  return WhenAll(std::move(jumps));
}

Tween JumpingRewards::PlaceToken(JumpingRewardIcon kind, Vec2 around, int turn) {
  constexpr float kScatter = 24, kFadeSeconds = 0.1f, kFadeStagger = 0.05f, kJumpDelay = 0.4f,
                  kJumpStagger = 0.1f;
  Feedback::Play(AudioName::CollectedHammerAppearSfx);
  Node& token = _iconPref->CloneInto(GetNode());
  token.Get<Image>().SetSprite(kTokenSprites[static_cast<size_t>(kind)]);
  // It stands on its pivot, so that it squashes towards the ground.
  const Vec2 foot(0, -token.Size().y / 2);
  const float radius = EffectsRandom().Range(0.f, kScatter), angle = EffectsRandom().Range(0.f, 2 * kPi);
  token.SetPosition(around + foot + radius * Vec2(std::cos(angle), std::sin(angle)));
  token.SetAlpha(0);
  token.SetActive(true);

  const auto order = static_cast<float>(turn);
  // Turn 10 fades in from 0.5 to 0.6 seconds and hops at 1.4, so a token is fully visible before
  // it moves.
  Tweens::Fade(token, 1, kFadeSeconds).SetEase(Ease::Linear).SetDelay(kFadeStagger * order);
  const auto land = [this, &token] {
    OnHit();
    token.Destroy();
  };
  return Jump(token, foot, land).SetDelay(kJumpDelay + kJumpStagger * order);
}

void JumpingRewards::PlayText(Vec2 position, int totalCount, int multiplier) {
  constexpr Vec2 kDoubleOffset{96, 96};
  constexpr Color kMultipliedColor = Color::FromRgb(0xffe45c);
  constexpr float kHoldSeconds = 0.5f, kRise = 150, kRiseSeconds = 1, kFadeSeconds = 0.2f;
  Node& text = _iconCountText->GetNode();
  _iconCountText->SetColor({});
  // The total already includes the multiplier: 12 with a multiplier of 2 starts as "+6" and turns
  // into "+12" when the double icon lands. A multiplier of 0 gives "+0" instead of a division by
  // zero.
  _iconCountText->SetText("+" + std::to_string(multiplier > 0 ? totalCount / multiplier : 0));
  text.SetPosition(position);
  text.SetActive(true);
  text.BringToFront();
  _particleEffect->GetNode().SetPosition(position);

  const Sequence sequence(*this);
  _doubleIcon->SetActive(multiplier > 1);
  if (multiplier > 1) {
    _doubleIcon->SetPosition(position + kDoubleOffset);
    sequence.Append(Jump(*_doubleIcon, position, [=, this] {
      _particleEffect->SendEvent("SentParticles");
      _iconCountText->SetColor(kMultipliedColor);
      _iconCountText->SetText("+" + std::to_string(totalCount));
      _doubleIcon->SetActive(false);
    }));
  }
  // The fade's delay of 0.8 seconds puts it into the last 0.2 seconds of the rise that it is
  // joined to.
  sequence.AppendInterval(kHoldSeconds)
      .Append(Tweens::MoveY(text, position.y + kRise, kRiseSeconds).SetEase(Ease::OutSine))
      .Join(Tweens::Fade(*_iconCountText, 0, kFadeSeconds)
                .SetEase(Ease::OutSine)
                .SetDelay(kRiseSeconds - kFadeSeconds));
}

void JumpingRewards::OnHit() {
  constexpr float kDipScale = 0.9f, kDipSeconds = 0.05f;
  Feedback::Play(AudioName::HammerJumpSfx, VibrationName::ButtonPress);
  // Landings come 0.1 seconds apart, as long as one dip takes, so a dip that is not quite over is
  // cut off before it can fight the next one over the scale.
  _hitAnim.Kill();
  _hitAnim = Sequence(*_target)
                 .Append(Tweens::Scale(*_target, kDipScale, kDipSeconds))
                 .Append(Tweens::Scale(*_target, 1, kDipSeconds));
}

}  // namespace Tamsel
