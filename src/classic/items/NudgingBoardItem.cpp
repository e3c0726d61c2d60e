/*
 * Runs the highlight with two tweens, one for scale and one for position, and restores the rest
 * state through KillHighlightTweens. Each new highlight starts from that restored state, so
 * repeated highlights do not add up.
 */
#include "classic/items/NudgingBoardItem.h"

#include "platform/engine/templates/Attributes.h"
#include "platform/engine/tween/Tweens.h"

namespace Tamsel::Classic {

namespace {
constexpr float kSwollenScale = 1.07f;
constexpr float kNudgeCells = 0.2f;
constexpr float kNudgeSeconds = 0.5f;
constexpr float kGlideBackSeconds = 0.2f;
}  // namespace

void NudgingBoardItem::Configure(const Attributes& attributes) {
  _glidesBack = attributes.Flag("glidesBack", true);
}

void NudgingBoardItem::ToggleHighlight(const CellHighlightData& data) {
  const bool highlighted = data.HighlightType != CellHighlightType::None;
  KillHighlightTweens(!highlighted && _glidesBack);
  ShowHighlighted(highlighted);
  if (!highlighted) return;

  SetRaised(true);
  _scaleTween = Tweens::Scale(GetNode(), kSwollenScale, kSwellSeconds).SetEase(Ease::InOutBack);
  if (data.HighlightDirection == Vec2(0)) return;
  // The kill above has already snapped the item back, even out of a glide, so this reads the true
  // rest position and not a leaning one. With a cell size of 100 and direction (1, 0) the nudge is
  // 20 along x.
  _defaultAnchoredPosition = GetNode().Position();
  const Vec2 nudged = _defaultAnchoredPosition + data.HighlightDirection * CellSize() * kNudgeCells;
  _moveTween =
      Tweens::Move(GetNode(), nudged, kNudgeSeconds).SetEase(Ease::OutBack).SetLoops(kForever, Loop::Yoyo);
}

void NudgingBoardItem::OnBoardItemPlaced() {
  KillHighlightTweens();
  BoardItem::OnBoardItemPlaced();
}

void NudgingBoardItem::KillHighlightTweens(bool smoothen) {
  // Read before the kill: the saved position counts only if a move was running.
  const bool moved = _moveTween.IsPlaying();
  _scaleTween.Kill();
  _moveTween.Kill();
  GetNode().SetScale(1);
  SetRaised(false);
  if (!moved) return;
  if (smoothen) {
    _moveTween = Tweens::Move(GetNode(), _defaultAnchoredPosition, kGlideBackSeconds);
  } else {
    GetNode().SetPosition(_defaultAnchoredPosition);
  }
}

}  // namespace Tamsel::Classic
