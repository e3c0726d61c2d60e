/*
 * Lays pages out side by side and brings the content to rest on one of them. The end of a drag
 * picks a page and asks the UI system for its screen; `ScrollNavigator::ShowScreen` calls
 * `LerpToPanel`, which sets `_currentPanel` and `_gliding`, and `OnUpdate` then eases the content
 * there. `Initialize` must follow the adding of pages, since the other methods index the positions
 * it computes.
 */
#include "ui/screens/ScrollSnapRect.h"

#include <algorithm>

#include "platform/backend/system/SystemsContainer.h"
#include "platform/base/Runtime.h"
#include "ui/UISystem.h"

namespace Ostrel {

namespace {
constexpr double kFastSwipeSeconds = 0.3;
constexpr float kFastSwipeDistance = 100;
constexpr float kGlidePerSecond = 10;
constexpr float kArrivalDistance = 0.5f;
}  // namespace

void ScrollSnapRect::Initialize(int startingPage) {
  SetPanelPositions();
  SetPanel(startingPage);
}

void ScrollSnapRect::OnResize() {
  // Before the first layout there is nothing to redo; afterwards the current page is kept at the
  // new size.
  if (!_panelPositions.empty()) Initialize(_currentPanel);
}

void ScrollSnapRect::SetPanelPositions() {
  const Vec2 size = GetNode().Size();
  const int count = static_cast<int>(Container().ChildCount());
  Container().SetSize({size.x * static_cast<float>(count), size.y});
  _panelPositions.clear();
  for (int i = 0; i < count; ++i) {
    // Centres the row on zero: three pages of width 400 lie at -400, 0 and 400, so the content
    // positions that centre them are 400, 0 and -400.
    const float x = size.x * (static_cast<float>(i) - static_cast<float>(count - 1) / 2);
    Container().Child(i).SetSize(size);
    Container().Child(i).SetPosition({x, 0});
    _panelPositions.push_back(-x);
  }
}

void ScrollSnapRect::SetPanel(int index) {
  LerpToPanel(index);
  // Lowering the flag at once turns the glide into a jump. `_currentPanel` is used because
  // `LerpToPanel` has clamped the index.
  if (std::exchange(_gliding, false)) Container().SetPosition({_panelPositions[_currentPanel], 0});
}

void ScrollSnapRect::LerpToPanel(int index) {
  if (_panelPositions.empty()) return;
  _currentPanel = std::clamp(index, 0, PanelCount() - 1);
  _gliding = true;
}

// Past the last or the first page the content glides back, since the drag may have caught it between two.
void ScrollSnapRect::NextPanel() {
  _currentPanel + 1 < PanelCount() ? ShowPanel(_currentPanel + 1) : LerpToPanel(_currentPanel);
}

void ScrollSnapRect::PreviousPanel() {
  _currentPanel > 0 ? ShowPanel(_currentPanel - 1) : LerpToPanel(_currentPanel);
}

int ScrollSnapRect::GetTargetPanel(Vec2 position) const {
  const auto found = std::ranges::find(_panelPositions, position.x);
  return found == _panelPositions.end() || position.y != 0
             ? -1
             : static_cast<int>(found - _panelPositions.begin());
}

int ScrollSnapRect::GetNearestPanel() const {
  if (_panelPositions.empty()) return _currentPanel;
  const auto distance = [x = Container().Position().x](float position) { return std::abs(position - x); };
  return static_cast<int>(std::ranges::min_element(_panelPositions, {}, distance) - _panelPositions.begin());
}

void ScrollSnapRect::ShowPanel(int index) {
  // `_currentPanel` is left alone here; it changes when `LerpToPanel` is called.
  GetSystem<UISystem>().ShowScreen(Container().Child(index).FindInChildren<IScreen>(), nullptr).Detach();
}

void ScrollSnapRect::OnBeginDrag(const Touch&) {
  _gliding = false;
  _dragStartTime = GameTime();
  _dragStartX = Container().Position().x;
}

void ScrollSnapRect::OnEndDrag(const Touch&) {
  // A drag that outlives the page's showing, as when a level starts under it, must not bring the menu back.
  if (!EnableSwipeControl() || !GetNode().FindInParents<INavigator>()->CurrentActiveScreen()) {
    return LerpToPanel(_currentPanel);
  }
  const float leftward = _dragStartX - Container().Position().x;
  // In a view 400 wide, 150 units leftward in 0.2 seconds goes to the next page, but in 0.5
  // seconds to the nearest one.
  const bool fast = GameTime() - _dragStartTime < kFastSwipeSeconds &&
                    std::abs(leftward) > kFastSwipeDistance && std::abs(leftward) < GetNode().Size().x;
  if (!fast) return GoToNearestPanel();
  leftward > 0 ? NextPanel() : PreviousPanel();
}

void ScrollSnapRect::OnUpdate() {
  if (!_gliding || _view->IsDragging()) return;
  Runtime::Current().Tasks().MarkBusy();
  const float goal = _panelPositions[_currentPanel];
  // Covers a share of what is left: a sixth at 60 frames a second. The cap of 1 prevents
  // overshooting when a frame exceeds 0.1 seconds.
  const float x = Lerp(Container().Position().x, goal, std::min(kGlidePerSecond * DeltaTime(), 1.f));
  _gliding = std::abs(goal - x) >= kArrivalDistance;
  Container().SetPosition({_gliding ? x : goal, 0});
  _view->StopMovement();
}

}  // namespace Ostrel
