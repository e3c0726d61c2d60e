/*
 * Links the tabs, the UI system and the highlight. A click on a tab asks for its screen and
 * changes nothing in the bar; the tab and the highlight move when `OnScreenShown` reports the
 * screen, so screens shown by other means move them too. `OnCreate` must run before `Initialize`,
 * which wires up the buttons found there. Entering and leaving slide the whole bar and are
 * independent of the tabs.
 */
#include "ui/shell/MainMenuButtomBar.h"

#include <algorithm>

#include "platform/backend/system/SystemsContainer.h"
#include "platform/engine/templates/Attributes.h"
#include "platform/engine/tween/Tweens.h"
#include "ui/UISystem.h"

namespace Ostrel {

namespace {
constexpr Vec2 kOffScreen{0, -400};
constexpr float kSlideSeconds = 0.5f;
constexpr float kShakeSeconds = 0.1f, kShakeStrength = 20;
constexpr int kShakeVibrato = 20;

void ShowTab(const std::string& screenName) {
  auto& ui = GetSystem<UISystem>();
  ui.ShowScreen(ui.GetScreen(screenName)).Detach();
}
}  // namespace

void MainMenuButtomBar::Configure(const Attributes& attributes) {
  const auto ease = ParseEase(attributes.RequiredText("highlightSlideEase"));
  if (!ease) attributes.Fail("there is no such ease");
  _animVariable = {.SelectedIconHeightOffset = attributes.Number("selectedIconHeightOffset"),
                   .SelectedButtonWidthMultiplier = attributes.Number("selectedButtonWidthMultiplier", 1),
                   .SelectedIconScaleMultiplier = attributes.Number("selectedIconScaleMultiplier", 1),
                   .HighlightSlideEase = *ease,
                   .HighlightSlideTime = attributes.Number("highlightSlideTime")};
}

void MainMenuButtomBar::OnCreate() {
  // The resting place, from which both slides are reckoned, so it must be read before the bar
  // first moves.
  _componentPosition = GetNode().Position();
  _highlightBox->SetActive(false);
  const auto buttons = GetNode().FindAllInChildren<BottomBarButton>();
  _bottomBarButtons.assign(buttons.begin(), buttons.end());
  // Measured while no tab is widened; `MoveHighlightTo` relies on it as the normal width.
  if (!buttons.empty()) _buttonWidth = buttons.front()->GetNode().Size().x;
}

void MainMenuButtomBar::Initialize() {
  for (const auto& button : _bottomBarButtons) {
    button->Init([name = button->ScreenName()] { ShowTab(name); }, _animVariable);
  }
  Listen(GetSystem<UISystem>().OnScreenShown, [this](const IScreen& screen) { OnScreenShown(screen); });
}

void MainMenuButtomBar::OnScreenShown(const IScreen& screen) {
  const auto button = std::ranges::find_if(
      _bottomBarButtons, [&](const auto& tab) { return tab->ScreenName() == screen.Name(); });
  // A screen without a tab leaves the previous tab active and the highlight where it is.
  if (button == _bottomBarButtons.end()) return;
  // A shake or a slide that was cut short would leave the highlight beside its tab.
  Tweens::Complete(*_highlightBox);
  // The screen of the active tab was shown again, so the highlight shakes in place.
  if (*button == _currentActiveButton) {
    Tweens::ShakePosition(*_highlightBox, Vec2(kShakeStrength), kShakeSeconds, kShakeVibrato);
    return;
  }
  if (_currentActiveButton) _currentActiveButton->ToggleButtonActive(false);
  _currentActiveButton = *button;
  _currentActiveButton->ToggleButtonActive(true);
  MoveHighlightTo(button - _bottomBarButtons.begin());
}

// With five tabs of width 100, index 0 gives -200 and index 3 gives 100. If the active tab is 140
// wide, the row spans 540 and starts at -270, so the middle of tab 0 is still -270 + 70 = -200.
void MainMenuButtomBar::MoveHighlightTo(size_t index) {
  // The row is centred and only the active tab is wider, so that tab's middle ends where it is among equal
  // ones.
  const float x =
      (static_cast<float>(index) - static_cast<float>(_bottomBarButtons.size() - 1) / 2) * _buttonWidth;
  const Tween slide = Tweens::MoveX(*_highlightBox, x, _animVariable.HighlightSlideTime)
                          .SetEase(_animVariable.HighlightSlideEase);
  // Once visible, the highlight is left to slide. The first time it is still hidden, so it jumps
  // to its tab and gets the selected width before it appears.
  if (_highlightBox->IsActive()) return;
  slide.Complete();
  _highlightBox->SetSize(
      {_buttonWidth * _animVariable.SelectedButtonWidthMultiplier, _highlightBox->Size().y});
  _highlightBox->SetActive(true);
}

Task<> MainMenuButtomBar::EnterScreen(bool animate) {
  return Slide(_componentPosition + kOffScreen, _componentPosition, Ease::OutBack, animate);
}

Task<> MainMenuButtomBar::LeaveScreen(bool animate) {
  return Slide(_componentPosition, _componentPosition + kOffScreen, Ease::InBack, animate);
}

Task<> MainMenuButtomBar::Slide(Vec2 from, Vec2 to, Ease ease, bool animate) {
  _slide.Kill();
  // Starts from the given end even if a slide was cut short, so the bar may jump but does not
  // drift from its resting place.
  GetNode().SetPosition(from);
  _slide = Tweens::Move(GetNode(), to, kSlideSeconds).SetEase(ease);
  // Completing the tween puts the bar at `to` at once, so both cases return the same kind of task.
  if (!animate) _slide.Complete();
  return _slide;
}

}  // namespace Ostrel
