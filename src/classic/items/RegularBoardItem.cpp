/*
 * Adds a highlighted picture to the nudge, and a shared Break that derived kinds run as the first
 * part of their collection.
 */
#include "classic/items/RegularBoardItem.h"

#include "platform/base/RandomSource.h"
#include "platform/engine/templates/Attributes.h"
#include "platform/engine/tween/Tweens.h"

namespace Tamsel::Classic {

void RegularBoardItem::Configure(const Attributes& attributes) {
  NudgingBoardItem::Configure(attributes);
  _highlightedSprite = attributes.GetSprite("highlighted");
}

void RegularBoardItem::ShowHighlighted(bool highlighted) {
  _image->SetSprite(highlighted ? _highlightedSprite : _normalSprite);
}

Task<> RegularBoardItem::Break(BoardItemCollectingData data) {
  // Comes first because the burst and the particle start at WorldPosition(), which a lean would
  // have shifted. The highlighted picture stays, since this kill does not call ShowHighlighted.
  KillHighlightTweens();
  QueueBurst(data, std::string(ToString(Data().Type)), WorldPosition());
  data.BoardAnimations->AddBoardItemParticle({.StartPosition = WorldPosition(), .Delay = data.Delay});
  co_await WaitHalfTheDelay(data);

  _crack->SetRotation(90.f * static_cast<float>(EffectsRandom().Range(0, 4)));
  Tweens::Fade(*_crack, 1, kPopPulseSeconds);
  co_await PopPulse(GetNode());
}

}  // namespace Tamsel::Classic
