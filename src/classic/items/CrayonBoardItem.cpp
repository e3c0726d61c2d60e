/*
 * Shortens a crayon from its tip by one cell per collection and breaks it with the last hit. The
 * list of parent cells is read as running from the sharpener to the tip, and together with the
 * hits left it decides which cells are given up.
 */
#include "classic/items/CrayonBoardItem.h"

#include "core/feedback/Feedback.h"
#include "platform/engine/tween/Tweens.h"

namespace Tamsel::Classic {

namespace {
constexpr char kTurningClip[] = "Turn";
constexpr float kShortenSeconds = 0.5f;
constexpr float kLastShortenSeconds = 0.147f;
}  // namespace

void CrayonBoardItem::OnInitialize() {
  Content().SetRotation(DirectionDegrees());
  // Mirrored, so that the light still comes from the top left.
  if (Token().Direction.x < 0 || Token().Direction.y < 0) Content().SetScale(Content().Scale() * Vec2(1, -1));
  // With 3 hits left the shaft is 360 units long, in the content's drawn scale.
  _shaft->SetSize({ExtensionLength(), _shaft->Size().y});
}

BoardItem::Cells CrayonBoardItem::GetCellsToBeCleared(int hits) const {
  if (IsReadyForCollection(hits)) return ParentCells();
  Cells tip(ParentCells().rbegin(), ParentCells().rend());
  // Keeps as many cells as there are hits left. With four cells and 3 hits left, only the one at
  // the tip is freed.
  tip.resize(std::max(0, static_cast<int>(tip.size()) - Data().HitsLeft));
  return tip;
}

void CrayonBoardItem::ToggleHighlight(const CellHighlightData& data) {
  if (data.HighlightType == CellHighlightType::None) {
    _rig->Stop();
  } else if (_rig->CurrentClip() != kTurningClip) {
    // Started only when another clip is current, so that repeated highlights do not restart the
    // turning.
    _rig->Play(kTurningClip);
  }
}

Task<> CrayonBoardItem::PerformCollection(BoardItemCollectingData data) {
  if (Data().HitsLeft <= 0) co_return;
  _rig->Stop();
  // Must come before the count drops: with four cells and 3 hits, a count of 2 would already give
  // up two cells. The list is a copy, so erasing from the parent cells does not disturb the loop.
  for (const auto& cell : GetCellsToBeCleared(data.Hits)) RemoveParentCell(cell);
  // Decided now: two drills may hit it while it is still getting shorter.
  const bool breaks = --MutableData().HitsLeft == 0;
  co_await Shorten(data);
  if (breaks) co_await Break(data);
}

Task<> CrayonBoardItem::Shorten(BoardItemCollectingData data) {
  QueueBurst(data, "CrayonShavings", WorldPosition());
  data.BoardAnimations->ShowTheBreakingVfx().Detach();
  co_await WaitHalfTheDelay(data);
  if (!IsAlive()) co_return;

  Feedback::Play(AudioName::CrayonHitSfx);
  Tweens::Kill(*_shaft);
  _rig->Play(kTurningClip);
  // Read after the wait, so that of two overlapping hits both head for the length that is left by
  // then.
  const float seconds = Data().HitsLeft > 0 ? kShortenSeconds : kLastShortenSeconds;
  co_await Tweens::Resize(*_shaft, {ExtensionLength(), _shaft->Size().y}, seconds)
      .SetEase(Ease::OutCubic)
      .OnComplete([this] { _rig->Stop(); });
}

Task<> CrayonBoardItem::Break(BoardItemCollectingData data) {
  QueueBurst(data, "CrayonSharpener", WorldPosition());
  data.BoardAnimations->ShowTheBreakingVfx().Detach();
  co_await WaitHalfTheDelay(data);
  Feedback::Play(AudioName::CrayonBreakSfx, VibrationName::ButtonPress);
  co_await PopPulse(GetNode());
  AnnounceCollected();
  Vanish();
}

}  // namespace Tamsel::Classic
