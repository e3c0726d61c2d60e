#include "board/view/jelly/AbstractJellyBlock.h"

#include "board/scene/BoardMetrics.h"
#include "board/view/BoardEffects.h"
#include "core/feedback/Feedback.h"
#include "platform/engine/tween/Tweens.h"

namespace Tamsel {

namespace {
constexpr float kGrowSeconds = 0.25f;
constexpr float kGrowOvershoot = 2;

/// A merge takes two of these, one to wind up and one to fly; a plain collection takes one.
constexpr float kCollectSeconds = 0.2f;
constexpr float kWindUpCells = 0.1f;
constexpr float kWindUpPull = 0.1f;
constexpr float kWindUpScale = 1.12f;
constexpr float kCollectedScale = 0.4f;

constexpr int kRobotCountsAfterMs = 700;
constexpr Vec2 kFlyingRobotSize = Vec2(0.8f, 0.7f) * kBoardUnit;
constexpr float kFlyingRobotFaceScale = 1.5f;

constexpr float kFallStretch = 0.2f;
constexpr float kFallStretchSeconds = 0.09f;
constexpr float kBounceDelayPerCell = 0.05f;
constexpr float kBounceLeadInSeconds = 0.05f;
constexpr float kBounceSeconds = 0.8f;

/// How much of the bone's stretch reaches the mesh, and how far the sides bulge for it.
constexpr float kStretchWeight = 0.5f;
constexpr float kBulgeWeight = 0.62f;

/// How much nearer the middle an inset face moves, as a part of its distance, and its scale then.
constexpr float kInsetShift = 0.45f;
constexpr float kInsetScale = 0.75f;

float BounceStretch(float progress) { return -0.2f * (1.4f - progress) * std::sin(4 * kPi * progress); }

/// The part of its cell that the block covers.
Rect AreaOf(const JellyBlockData& block) {
  Rect area;
  for (const auto position : block.OccupiedPositions) {
    const Vec2 corner = Vec2(CornerOf(position)) * kBoardUnit / 2.f;
    area = {glm::min(area.min, corner), glm::max(area.max, corner)};
  }
  return area;
}

float FaceScaleOf(const JellyBlockData& block) {
  return block.OccupiedPositions.size() == kJellyPositions.size() ? 2 : 1;
}

Tween Springy(const Tween& tween) { return tween.SetEase(Ease::OutBack, kGrowOvershoot); }
}  // namespace

void AbstractJellyBlock::Initialize(JellyGameBoard& board, const JellyBlockData& data,
                                    const JellyVisualData& visual) {
  _board = board;
  _data = data;
  _splashColor = visual.Color;
  GetNode().SetPosition(AreaOf(data).Center());
  GetNode().SetSize(AreaOf(data).Size());
  _facePivot->SetScale(FaceScaleOf(data));
  ShowLook(board, visual);
}

Task<> AbstractJellyBlock::CollectJelly(Vec2 matchDirection, bool showMergeAnimation) {
  StopBounce();
  SetFaceAnimationState(FaceState::Merge);
  // In front of its own cell and of those that it flies over.
  Node& node = GetNode();
  node.BringToFront();
  node.FindInParents<JellyBoardItemsContainer>()->GetNode().BringToFront();

  const Sequence sequence(*this);
  if (showMergeAnimation) {
    const Vec2 start = node.Position();
    const Vec2 flight = matchDirection * kCellPitch;
    const Vec2 pull = -kWindUpPull * Normalized(matchDirection);
    sequence.Append(Tweens::Move(node, start - flight * kWindUpCells, kCollectSeconds))
        .Join(TweenPull(Vec2(0), pull, kCollectSeconds).SetEase(Ease::InOutCubic))
        .Join(Tweens::Scale(node, kWindUpScale, kCollectSeconds / 2))
        .Append(Tweens::Move(node, start + flight, kCollectSeconds).SetEase(Ease::InBack))
        .Join(TweenPull(pull, Vec2(0), kCollectSeconds).SetEase(Ease::InCubic));
  }
  const Tween shrink = Tweens::Scale(node, kCollectedScale, kCollectSeconds).SetEase(Ease::InCubic);
  co_await sequence.Insert(showMergeAnimation ? kCollectSeconds : 0, shrink);
  if (IsAlive()) Splash();
}

void AbstractJellyBlock::Splash() {
  BoardEffects::Spawn(*_board, "Splash", GetNode()).SetColor(_splashColor);
  Feedback::Play(AudioName::JellyMergeSfx, VibrationName::ButtonPress);
  // The splash shows from the next frame on; until then the block stands in for it.
  GetNode().DestroyAfter(0);
}

Task<> AbstractJellyBlock::CollectRobot() {
  StopBounce();
  SetFaceAnimationState(FaceState::Merge);
  Springy(Tweens::Resize(GetNode(), kFlyingRobotSize, kGrowSeconds));
  Springy(Tweens::Scale(*_facePivot, kFlyingRobotFaceScale, kGrowSeconds));
  BoardEffects::FlyToGoal(*_board, GetNode(), JellyTargetTypes::Robot).OnComplete([] {
    Feedback::Play(AudioName::RobotCollect, VibrationName::ButtonPress);
  });
  _board->OnTargetCollected(JellyTargetTypes::Robot);
  co_await DelayMs(kRobotCountsAfterMs);
  _board->OnTargetCollectedAnimationEnd(JellyTargetTypes::Robot);
}

Task<> AbstractJellyBlock::Expand(JellyBlockData grown) {
  StopBounce();
  _data = grown;
  return Sequence(*this)
      .Append(Springy(Tweens::Move(GetNode(), AreaOf(grown).Center(), kGrowSeconds)))
      .Join(Springy(Tweens::Resize(GetNode(), AreaOf(grown).Size(), kGrowSeconds)))
      .Join(Springy(Tweens::Scale(*_facePivot, FaceScaleOf(grown), kGrowSeconds)));
}

void AbstractJellyBlock::PlayFallFaceAnimation() {
  SetFaceAnimationState(FaceState::Drop);
  _bounceTween.Kill();
  _bounceTween = TweenStretch(kFallStretch, kFallStretchSeconds);
}

void AbstractJellyBlock::InsetFace() {
  // The block's middle from the cell's: only a block above or below the middle meets a rail.
  const float height = GetNode().Position().y;
  if (height == 0) return;
  _facePivot->SetPosition({0, -height * kInsetShift});
  _facePivot->SetScale(FaceScaleOf(_data) * kInsetScale);
}

void AbstractJellyBlock::RestoreFace() {
  if (_facePivot->Position() == Vec2(0)) return;
  Springy(Tweens::Move(*_facePivot, Vec2(0), kGrowSeconds));
  Springy(Tweens::Scale(*_facePivot, FaceScaleOf(_data), kGrowSeconds));
}

void AbstractJellyBlock::Bounce(float startDelay) {
  _bounceTween.Kill();
  const auto wobble = [this](float progress) { SetBone({.stretch = BounceStretch(progress)}); };
  _bounceTween = Sequence(*this)
                     .AppendInterval(startDelay * kBounceDelayPerCell)
                     .Append(TweenStretch(0, kBounceLeadInSeconds).SetEase(Ease::InSine))
                     .Append(Tweens::Value(*this, 0, 1, kBounceSeconds, wobble).SetEase(Ease::Linear))
                     .AppendCallback([this] { SetBone({}); });
}

void AbstractJellyBlock::StopBounce() {
  _bounceTween.Kill();
  SetBone({});
}

Tween AbstractJellyBlock::TweenStretch(float to, float seconds) {
  return Tweens::Value(*this, _bone.stretch, to, seconds,
                       [this](float stretch) { SetBone({.stretch = stretch}); });
}

Tween AbstractJellyBlock::TweenPull(Vec2 from, Vec2 to, float seconds) {
  return Tweens::Value(*this, 0, 1, seconds,
                       [this, from, to](float t) { SetBone({.pull = Lerp(from, to, t)}); });
}

void AbstractJellyBlock::SetBone(Bone bone) {
  _bone = bone;
  const bool atRest = bone.stretch == 0 && bone.pull == Vec2(0);
  _mesh->SetBend(atRest ? MeshImage::Bend()
                        : [this](Vec2 point, Vec2 fraction) { return Bend(point, fraction); });
  _faceCarrier->SetPosition(Bend(Vec2(0), Vec2(0.5f)));
  _faceCarrier->SetScale({1 - bone.stretch * kBulgeWeight, 1 + bone.stretch * kStretchWeight});
}

/// The stretch is measured from the floor of the cell, so that the blocks of one cell wobble as one body.
Vec2 AbstractJellyBlock::Bend(Vec2 point, Vec2 fraction) const {
  const Vec2 inCell = AreaOf(_data).Center() + point;
  const float height = inCell.y / kBoardUnit + 0.5f;
  const Vec2 stretched(-inCell.x * kBulgeWeight * std::sin(kPi * height),
                       height * kBoardUnit * kStretchWeight);
  const Vec2 middleness(std::sin(kPi * fraction.y), std::sin(kPi * fraction.x));
  return point + stretched * _bone.stretch + _bone.pull * middleness * kBoardUnit;
}

}  // namespace Tamsel
