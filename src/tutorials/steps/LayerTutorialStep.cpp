/*
 * Gives a step its fades and the list of undos that puts the outside world back. A derived step
 * registers listeners and undos while it is being shown; Hide, OnDisable and OnDestroy all lead to
 * Release, which empties what it runs, so that a repeated call does no more. Until then OnUpdate
 * asks the host check, if there is one, and abandons the tutorial when it gives false.
 */
#include "tutorials/steps/LayerTutorialStep.h"

#include "platform/backend/system/SystemsContainer.h"
#include "platform/engine/tween/Tweens.h"
#include "play/ports/ITutorialsHandler.h"
#include "ui/UISystem.h"

namespace Tamsel {

Task<> LayerTutorialStep::Hide(bool animate) {
  Release();
  return Disappear(animate);
}

Task<> LayerTutorialStep::Appear(bool animate) {
  GetNode().SetAlpha(0);
  GetNode().SetActive(true);
  return ToggleCanvasOpacity(1, animate);
}

Task<> LayerTutorialStep::Disappear(bool animate) {
  GetNode().Instantiate("tutorials/parts/Shield");
  co_await ToggleCanvasOpacity(0, animate);
  GetNode().SetActive(false);
}

Task<> LayerTutorialStep::ToggleCanvasOpacity(float endValue, bool animate) {
  _canvasFadeTween.Kill();
  if (animate) return _canvasFadeTween = Tweens::Fade(GetNode(), endValue, _fadeSeconds);
  GetNode().SetAlpha(endValue);
  return {};
}

void LayerTutorialStep::CompleteOn(Event<>& event) {
  ListenWhileShown(event, [this] { Complete(); });
}

void LayerTutorialStep::Lift(Node& node, Sorting sorting) {
  // Reads the sorting before the next line replaces it. If a node is lifted twice, the reversed
  // undo order ends with its first sorting.
  UndoLater(node, [before = node.GetSorting()](Node& lifted) { lifted.SetSorting(before); });
  node.SetSorting(sorting);
}

void LayerTutorialStep::Release() {
  _listeners.Clear();
  // From here on the host may go, for instance during the fade-out, without the tutorial being
  // abandoned.
  _isHostThere = nullptr;
  // The list is moved out before it runs, so an undo that leads back into Release finds it empty.
  const auto undos = std::exchange(_undos, {});
  for (auto undo = undos.rbegin(); undo != undos.rend(); ++undo) (*undo)();
}

void LayerTutorialStep::WatchPopup(Handle<IPopup> popup) {
  WatchHost([popup] { return GetSystem<UISystem>().GetPopups().IsOpen(popup); });
}

void LayerTutorialStep::OnUpdate() {
  if (_isHostThere && !_isHostThere()) GetNode().FindInParents<ITutorialsHandler>()->AbandonTutorial();
}

}  // namespace Tamsel
