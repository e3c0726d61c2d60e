/*
 * Moves an event's button on and off the screen, shows or hides it together with its entry in the
 * row, and hands earned rewards to the effects that display them. `Initialize` records the resting
 * position and the row, on which the slides and `SetHandlerActive` then depend. Offsets are
 * relative to that position, so repeated slides do not drift.
 */
#include "events/ui/handlers/AbstractEventUIHandler.h"

#include "events/ui/rewards/ClaimedRewardsFlow.h"
#include "platform/engine/scene/Stage.h"
#include "platform/engine/templates/Attributes.h"
#include "platform/engine/tween/Tweens.h"

namespace Tamsel {

void AbstractEventUIHandler::Configure(const Attributes& attributes) {
  _slideOffset = attributes.Vector("slide");
}

void AbstractEventUIHandler::Initialize() {
  _buttonComponentPosition = _eventUIButton->GetNode().Position();
  _rowEventsHolder = GetNode().FindInParents<RowEventsHolder>();
  // The event must be entered first, since `SetEventActive` ignores an id the row does not know.
  _rowEventsHolder->SetupEventId(EventId());
  SetHandlerActive(false);
}

Task<> AbstractEventUIHandler::OnShown(std::shared_ptr<IEventProgression>) {
  _isVisible = true;
  return {};
}

Task<> AbstractEventUIHandler::EnterScreen(bool animate) {
  return Slide(_slideOffset, Vec2(0), Ease::OutBack, animate);
}

Task<> AbstractEventUIHandler::LeaveScreen(bool animate) {
  return Slide(Vec2(0), _slideOffset, Ease::InBack, animate);
}

Task<> AbstractEventUIHandler::Slide(Vec2 from, Vec2 to, Ease ease, bool animate) {
  constexpr float kSeconds = 0.5f;
  if (from == to) return {};
  Node& widget = _eventUIButton->GetNode();
  _slide.Kill();
  // With a rest at (100, 50) and a `slide` of (-300, 0), an animated entry starts at (-200, 50)
  // and ends at (100, 50); without animation the widget is put at the end directly.
  widget.SetPosition(_buttonComponentPosition + (animate ? from : to));
  if (animate) _slide = Tweens::Move(widget, _buttonComponentPosition + to, kSeconds).SetEase(ease);
  return _slide;
}

void AbstractEventUIHandler::SetHandlerActive(bool active) {
  GetNode().SetActive(active);
  _rowEventsHolder->SetEventActive(EventId(), active);
}

Task<> AbstractEventUIHandler::PlayJumpingRewards(JumpingRewardIcon icon, int count, int multiplier) {
  constexpr float kLingerSeconds = 1;
  // A widget that has only just appeared has no place in its row yet.
  Stage::Current().ResolveLayouts();
  Node& widget = _eventUIButton->GetNode();
  const Handle<JumpingRewards> tokens = GetNode().Instantiate<JumpingRewards>("events/JumpingRewards");
  tokens->GetNode().SetWorldPosition(widget.WorldPosition());
  co_await tokens->JumpTo(widget, count, multiplier, icon);
  // The tokens may have been destroyed during the jump, hence the check.
  if (tokens) tokens->GetNode().DestroyAfter(kLingerSeconds);
}

Task<> AbstractEventUIHandler::ShowClaimedRewards(std::vector<GrantedReward> claimedRewards) {
  const Handle<ClaimedRewardsFlow> flow = GetNode().FindInParents<ClaimedRewardsFlow>();
  return flow->Show(std::move(claimedRewards));
}

}  // namespace Tamsel
