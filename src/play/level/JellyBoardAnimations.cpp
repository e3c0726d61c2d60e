/*
 * Plays the tools of the in-game boosters over the board and, for hammer, glove and drill, calls
 * back at the moment of the hit. PlayBoosterAnimation scales the node to the board, turns world
 * positions into local ones and picks the tool's own routine, whose task ends once the tool is
 * hidden again. PlayWandAnimation is called on its own and takes no callback.
 */
#include "play/level/JellyBoardAnimations.h"

#include "board/scene/BoardMetrics.h"
#include "core/feedback/Feedback.h"
#include "platform/engine/tween/Tweens.h"

namespace Tamsel {

namespace {
constexpr float kToolScale = 1.2f, kGrowSeconds = 0.3f;
/// The run of the glove and of the drill.
constexpr float kRunLength = 10 * kBoardUnit, kRunSeconds = 1.2f;

void Appear(Node& tool, Vec2 position, float scale, AudioName sound) {
  tool.SetPosition(position);
  // The hammer and the drill start at 0 and grow to kToolScale; the glove and the wand start at 1
  // and keep it.
  tool.SetScale(scale);
  tool.SetActive(true);
  Feedback::Play(sound, VibrationName::ButtonPress);
}

Tween Grow(Node& tool) { return Tweens::Scale(tool, kToolScale, kGrowSeconds).SetEase(Ease::OutSine); }
}  // namespace

void JellyBoardAnimations::FitToBoard() { GetNode().SetScale(_gameBoard->WorldUnit() / kBoardUnit); }

Task<> JellyBoardAnimations::PlayBoosterAnimation(Booster tool, Vec2 startPos, Vec2 endPos,
                                                  HitCallback onBoosterHit) {
  FitToBoard();
  // Converted after FitToBoard, because local positions depend on the node's scale.
  const Vec2 start = GetNode().ToLocal(startPos), end = GetNode().ToLocal(endPos);
  switch (tool) {
    case Booster::Hammer:
      return PlayHammerAnimation(start, end, onBoosterHit);
    case Booster::Glove:
      return PlayGloveAnimation(end, onBoosterHit);
    case Booster::Drill:
      return PlayDrillAnimation(start, end, onBoosterHit);
    default:
      return {};
  }
}

Task<> JellyBoardAnimations::PlayHammerAnimation(Vec2 startPos, Vec2 endPos, HitCallback onBoosterHit) {
  constexpr float kFlightSeconds = 0.5f, kHitSeconds = 0.8f, kRestSeconds = 0.4f, kReturnSeconds = 0.35f;
  // It swings from the side that has room for it.
  _hammerSide->SetScale({endPos.x > kCellPitch ? -1 : 1, 1});
  Appear(*_hammer, startPos, 0, AudioName::HammerInGameBooster);
  Grow(*_hammer);
  Tweens::Move(*_hammer, endPos, kFlightSeconds).SetEase(Ease::OutSine);
  // The flight takes 0.5 seconds, so the hammer has been at the target for 0.3 seconds when the
  // hit comes.
  co_await Delay(kHitSeconds);
  onBoosterHit();
  // The return and the shrinking run together, so the hammer is gone 0.75 seconds after the hit.
  co_await Sequence(*this)
      .AppendInterval(kRestSeconds)
      .Append(Tweens::Move(*_hammer, startPos, kReturnSeconds).SetEase(Ease::InSine))
      .Join(Tweens::Scale(*_hammer, 0, kReturnSeconds).SetEase(Ease::InSine));
  _hammer->SetActive(false);
}

Task<> JellyBoardAnimations::PlayGloveAnimation(Vec2 endPos, HitCallback onBoosterHit) {
  // Runs across 10 board units in the target's row, from 5 left of the node's origin to 5 right of
  // it; the hit comes as it sets off.
  Appear(*_glove, {-kRunLength / 2, endPos.y}, 1, AudioName::BoxingGloveInGameBooster);
  onBoosterHit();
  co_await Tweens::MoveX(*_glove, kRunLength / 2, kRunSeconds).SetEase(Ease::OutSine);
  _glove->SetActive(false);
}

Task<> JellyBoardAnimations::PlayDrillAnimation(Vec2 startPos, Vec2 endPos, HitCallback onBoosterHit) {
  constexpr float kSpinUpSeconds = 0.5f;
  constexpr Vec2 kStartOffset = Vec2(-0.22f, -0.7f) * kBoardUnit;
  Appear(*_drill, Vec2(endPos.x, startPos.y) + kStartOffset, 0, AudioName::DrillInGameBooster);
  // Growing for 0.3 seconds and waiting for 0.5 puts the hit 0.8 seconds after the drill appears,
  // just before its run.
  co_await Sequence(*this).Append(Grow(*_drill)).AppendInterval(kSpinUpSeconds);
  onBoosterHit();
  co_await Tweens::MoveY(*_drill, endPos.y + kRunLength, kRunSeconds).SetEase(Ease::OutSine);
  _drill->SetActive(false);
}

Task<> JellyBoardAnimations::PlayWandAnimation() {
  constexpr float kWaveSeconds = 2;
  FitToBoard();
  const Vec2 middle = GetNode().ToLocal(_gameBoard->PlacedBoardItemsHolder().WorldPosition());
  Appear(*_wand, middle, 1, AudioName::ShuffleInGameBooster);
  return Delay(kWaveSeconds);
}

}  // namespace Tamsel
