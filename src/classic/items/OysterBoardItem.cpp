/*
 * Keeps its whole open or closed state in the data's IsBlockingMatch, and SetClosed keeps the two
 * shells in step with it. The end of a move flips the state, and collection requires it to be
 * open.
 */
#include "classic/items/OysterBoardItem.h"

#include "core/feedback/Feedback.h"

namespace Tamsel::Classic {

namespace {
constexpr char kClosedClip[] = "Closed";
constexpr char kOpeningClip[] = "Opening";
constexpr char kEagerClip[] = "Eager";
}  // namespace

void OysterBoardItem::OnInitialize() {
  SetClosed(IsClosed());
  if (IsClosed()) _rig->Play(kClosedClip);
}

void OysterBoardItem::ToggleHighlight(const CellHighlightData& data) {
  if (data.HighlightType == CellHighlightType::None) {
    _rig->Stop();
  } else if (_rig->CurrentClip() != kEagerClip) {
    _rig->Play(kEagerClip);
  }
}

Task<bool> OysterBoardItem::OnEndOfMove(EndOfMoveData data) {
  // The result tells whether anything changed. A closed oyster opens and gives true; an open one
  // with 1 move left stays open and gives false; with 5 left it closes and gives true.
  if (IsClosed() || data.MovesLeft == 1) co_return Open();
  Close();
  co_return true;
}

bool OysterBoardItem::Open() {
  if (!IsClosed()) return false;
  SetClosed(false);
  Feedback::Play(AudioName::OysterOpenSfx);
  // Detached, so the caller does not wait for the clip. The item may be gone when the clip ends,
  // hence the IsAlive check in PlayOpening.
  PlayOpening().Detach();
  return true;
}

void OysterBoardItem::Close() {
  SetClosed(true);
  Feedback::Play(AudioName::OysterCloseSfx);
  _rig->Play(kClosedClip);
}

void OysterBoardItem::SetClosed(bool closed) {
  MutableData().IsBlockingMatch = closed;
  _closedShell->SetActive(closed);
  _openShell->SetActive(!closed);
}

Task<> OysterBoardItem::PlayOpening() {
  SetRaised(true);
  co_await _rig->PlayAsync(kOpeningClip);
  if (IsAlive()) SetRaised(false);
}

Task<> OysterBoardItem::PerformCollection(BoardItemCollectingData data) {
  constexpr Vec2 kPearlOffset(0, 0.1f * kWorldUnit);
  _rig->Stop();
  if (IsClosed())
    throw InvalidOperationError(
        "OysterBoardItem should not be labeled for collection when it is in closed state.");

  Feedback::Play(AudioName::OysterCrackSfx, VibrationName::ButtonPress);
  _pearl->SetActive(false);
  // The shell breaks while the pearl flies. Both must finish before Vanish, because each still
  // uses this item.
  const Task<> shell = BreakShell(data);
  co_await data.BoardAnimations->SendItemToTarget(WorldPosition() + kPearlOffset, BoardItemType::Oyster);
  AnnounceCollected();
  co_await shell;
  Vanish();
}

Task<> OysterBoardItem::BreakShell(BoardItemCollectingData data) {
  QueueBurst(data, "Oyster", WorldPosition());
  co_await WaitHalfTheDelay(data);
  co_await PopPulse(GetNode());
  Content().SetActive(false);
}

}  // namespace Tamsel::Classic
