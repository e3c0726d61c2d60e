/*
 * Shows the piece in hand: a container of items that pops up from nothing, and a tinted frame
 * around it. The entrance and the flash are kept as tweens so that StopAnimations can settle them
 * before something else moves the piece.
 */
#include "board/scene/JellyGamePiece.h"

#include "board/scene/JellyGameBoard.h"
#include "platform/engine/tween/Tweens.h"

namespace Tamsel {

namespace {
constexpr float kEntranceSeconds = 0.25f;
constexpr float kFlashSeconds = 0.3f;
constexpr Color kPlaceable = Color::FromRgb(0x3dffa8);
constexpr Color kNotPlaceable = Color::FromRgb(0xf0223f);
constexpr Color kFlashPeak = Color::FromRgb(0xffb0b8);
}  // namespace

void JellyGamePiece::Initialize(JellyGameBoard& board, const BoardItemContainerState& state) {
  _state = state;
  _container = board.CreateContainer(GetNode(), state);
  GetNode().SetScale(0);
  _entrance = Tweens::Scale(GetNode(), 1, kEntranceSeconds).SetEase(Ease::OutBack);
}

void JellyGamePiece::SetHighlight(bool isPlaceable) {
  _highlightImage->SetColor(isPlaceable ? kPlaceable : kNotPlaceable);
  ToggleHighlight(true);
}

void JellyGamePiece::ToggleHighlight(bool isHighlighted) {
  _highlightImage->GetNode().SetActive(isHighlighted);
}

void JellyGamePiece::FlashHighlight() {
  // Ending the old flash puts the plain red back, so it must happen before the new one starts.
  _flash.Kill();
  // The sine of 0 to pi rises from 0 to 1 and falls back, so the colour goes from red to the peak
  // and returns. Rounding can make the sine of pi slightly negative, hence the floor at 0.
  _flash = Tweens::Value(*this, 0, kPi, kFlashSeconds, [this](float angle) {
             _highlightImage->SetColor(Lerp(kNotPlaceable, kFlashPeak, std::max(0.f, std::sin(angle))));
           }).OnKill([this] { _highlightImage->SetColor(kNotPlaceable); });
}

void JellyGamePiece::StopAnimations() {
  // Completed, not killed, so that the piece is left at full size.
  _entrance.Complete();
  _flash.Kill();
  _container->StopCannotPlaceBoardItemAnimation();
}

}  // namespace Tamsel
