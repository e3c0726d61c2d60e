/*
 * Walks the player through the season pass: its home screen button, the first free claim, the
 * stage bar, and the closing of the info overlay. The steps share no fields; they find the handler
 * or popup on the stage again when shown. What a step changes on the popup is paired with an undo,
 * and its end hangs on a click or a callback from the popup.
 */
#include "tutorials/steps/events/JellyPassTutorialSteps.h"

#include "events/features/pass/JellyPassEventUIHandler.h"
#include "events/features/pass/JellyPassPopup.h"
#include "platform/engine/scene/Stage.h"

namespace Tamsel {

namespace {
constexpr Sorting kAboveLayer{SortingLayer::Popups, 32};
/// From the lower edge of what is pointed at to the middle of the speech.
constexpr float kSpeechDrop = 170, kSpeechDropBelowArrow = 370;

// Climbs to the root, where the null parent counts as true, so a single untouchable ancestor makes
// the result false.
bool TakesTouches(const Node* node) { return !node || (node->IsTouchable() && TakesTouches(node->Parent())); }
}  // namespace

Task<> JellyPassTutorialStep1::Show(bool animate) {
  const Handle<JellyPassEventUIHandler> handler =
      FindOnStage<JellyPassEventUIHandler>(Search::IncludeInactive);
  Button& button = handler->EventUIButton();
  Lift(button.GetNode(), {SortingLayer::Tutorials, kAboveLayer.order});
  AwaitHomeButton(button);

  const Rect bounds = button.GetNode().WorldRect();
  _pointer->PlayArrowAnimationSideways(bounds.At({0, 0.5f}) - Vec2(kBounce, 0), kBounce, true);
  PlaceSpeech(bounds.At(Vec2(0)).y - kSpeechDrop);
  return Appear(animate);
}

Task<> JellyPassTutorialStep2::Show(bool animate) {
  constexpr int kOpeningMilliseconds = 2000;
  const Handle<JellyPassPopup> popup = FindOnStage<JellyPassPopup>();
  WatchPopup(popup);
  // Unseen as yet, the layer already keeps touches from the popup.
  GetNode().SetAlpha(0);
  GetNode().SetActive(true);
  // The fixed wait comes first, then a check once a frame until the slider and its ancestors
  // accept touches.
  co_await DelayMs(kOpeningMilliseconds);
  while (!TakesTouches(&popup->StatusSlider())) co_await NextFrame();

  const JellyPassPopupStageReward& row = popup->StageRow(0);
  // Decided before the list is moved or locked, so a skip has neither to restore.
  if (!row.FreeClaimButton().IsInteractable()) co_return Skip();
  popup->StagesList().SetNormalizedPosition(1);
  popup->StagesList().SetScrollable(false);
  UndoLater(popup->StagesList(), [](ScrollView& list) { list.SetScrollable(true); });
  // The reward is lifted to be seen, but a tap on it must do nothing, as the step completes on the
  // claim button.
  row.FreeReward().SetInteractable(false);
  UndoLater(row.FreeReward(), [](Button& reward) { reward.SetInteractable(true); });
  Lift(row.FreeReward().GetNode(), kAboveLayer);
  CompleteOn(row.FreeClaimButton().OnClick);

  // Measured after the scrolling above, which moves the row that holds the button.
  const Rect claim = row.FreeClaimButton().GetNode().WorldRect();
  _pointer->PlayArrowAnimationSideways(claim.At({1, 0.5f}), kBounce, true);
  PlaceSpeech(claim.At(Vec2(0)).y - kSpeechDrop);
  co_await Appear(animate);
}

Task<> JellyPassTutorialStep3::Show(bool animate) {
  const Handle<JellyPassPopup> popup = FindOnStage<JellyPassPopup>();
  WatchPopup(popup);
  // Without a popup there is no slider to measure, so the layer appears with nothing lifted.
  if (!popup) return Appear(animate);
  Lift(popup->StatusSlider(), kAboveLayer);
  const Rect bounds = popup->StatusSlider().WorldRect();
  // The step's own button is laid over the bar and takes the tap in its place.
  _statusSliderButton->GetNode().SetSize(bounds.Size());
  _statusSliderButton->GetNode().SetWorldPosition(bounds.Center());
  // The tap opens the overlay; the step completes when the popup runs the callback.
  ListenWhileShown(_statusSliderButton->OnClick,
                   [this, popup] { popup->ShowInfoOverlayForTutorial([this] { Complete(); }); });

  const Vec2 lowerEdge = bounds.At({0.5f, 0});
  _pointer->PlayArrowJumpingAnimation(lowerEdge - Vec2(0, kBounce), kBounce, true);
  PlaceSpeech(lowerEdge.y - kSpeechDropBelowArrow);
  return Appear(animate);
}

Task<> JellyPassTutorialStep4::Show(bool) {
  const Handle<JellyPassPopup> popup = FindOnStage<JellyPassPopup>();
  WatchPopup(popup);
  if (popup) CompleteOn(popup->InfoOverlayDeactivateButton().OnClick);
  return Appear(false);
}

}  // namespace Tamsel
