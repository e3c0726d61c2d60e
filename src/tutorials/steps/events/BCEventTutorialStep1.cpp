#include "tutorials/steps/events/BCEventTutorialStep1.h"

#include "events/features/collection/BoardItemCollectionEventUIHandler.h"
#include "platform/engine/scene/Stage.h"

namespace Tamsel {

Task<> BCEventTutorialStep1::Show(bool animate) {
  // Right of the middle, so that it points at the bar and not at the countdown that hangs below it.
  constexpr float kSpeechDrop = 370, kRightOfCountdown = 230;
  const Handle<BoardItemCollectionEventUIHandler> handler =
      FindOnStage<BoardItemCollectionEventUIHandler>(Search::IncludeInactive);
  handler->ToggleTutorialHighlightEventBar(true);
  UndoLater(*handler, [](auto& lifted) { lifted.ToggleTutorialHighlightEventBar(false); });
  AwaitHomeButton(handler->EventUIButton());

  const Vec2 lowerEdge = handler->EventUIButton().GetNode().WorldRect().At({0.5f, 0});
  _pointer->PlayArrowJumpingAnimation(lowerEdge + Vec2(kRightOfCountdown, -kBounce), kBounce);
  PlaceSpeech(lowerEdge.y - kSpeechDrop);
  return Appear(animate);
}

}  // namespace Tamsel
