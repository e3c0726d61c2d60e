/*
 * Lets a block pop up under a fading flash when it is created, and on collection breaks it, gives
 * sound and vibration, and removes it.
 */
#include "classic/items/BlockBoardItem.h"

#include "core/feedback/Feedback.h"
#include "platform/engine/tween/Tweens.h"

namespace Tamsel::Classic {

Task<> BlockBoardItem::PlayCreateAnimation(bool isHighlighted) {
  constexpr float kNewBlockSeconds = 0.2f, kStartScale = 0.3f, kOvershoot = 3;
  constexpr Color kHighlightedFlash = Color::FromRgb(0xff8e08);
  ShowHighlighted(isHighlighted);
  _blockCreateAnim->SetColor(isHighlighted ? kHighlightedFlash : Color());

  Node& picture = _image->GetNode();
  Node& flash = _blockCreateAnim->GetNode();
  // Both starting values are set before the sequence, whose tweens name only the end values;
  // growing and fading then run side by side for 0.2 s.
  picture.SetScale(kStartScale);
  flash.SetAlpha(1);
  return Sequence(*this)
      .Append(Tweens::Scale(picture, 1, kNewBlockSeconds).SetEase(Ease::OutBack, kOvershoot))
      .Join(Tweens::Fade(flash, 0, kNewBlockSeconds).SetEase(Ease::InCubic));
}

Task<> BlockBoardItem::PerformCollection(BoardItemCollectingData data) {
  co_await Break(data);
  if (data.Sound) {
    Feedback::Play(*data.Sound);
  } else {
    Feedback::PlayRising(AudioName::BlocksBrokenSfx);
  }
  Feedback::Vibrate(VibrationName::ButtonPress);
  // Announced after the break has finished but before the block vanishes, so listeners hear of it
  // first.
  AnnounceCollected();
  Vanish();
}

}  // namespace Tamsel::Classic
