/*
 * Builds one page per screen and keeps the scroll position in step with the current screen. An
 * index into `_screens` doubles as the page number, so the two must stay in the same order.
 */
#include "ui/screens/ScrollNavigator.h"

#include <algorithm>

#include "platform/engine/templates/Attributes.h"

namespace Ostrel {

void ScrollNavigator::Configure(const Attributes& attributes) {
  AbstractNavigator::Configure(attributes);
  _startingPage = attributes.Integer("startingPage");
}

Task<> ScrollNavigator::CreateScreens(std::vector<std::string> templates) {
  for (const auto& path : templates) {
    auto& screen = _scrollSnapRect->AddPage().Instantiate<IScreen>(path);
    try {
      screen.Initialize();
    } catch (const std::exception& failure) {
      Logger().Error("Something went wrong trying initialize '{0}', {1}", screen.Name(), failure.what());
    }
    // A screen that failed to initialise is listed too; leaving it out would shift the page
    // numbers of those after it.
    _screens.push_back(&screen);
  }
  co_await NextFrame();
  // The pages must exist by now, since their number sets the layout. This positions them but makes
  // no screen current.
  _scrollSnapRect->Initialize(_startingPage);
  ToggleSwipeControls(true);
}

Task<IScreen*> ScrollNavigator::ShowScreen(IScreen* screen, ViewData data) {
  if (screen == _currentActiveScreen) {
    Logger().Info("Screen {0} is already visible.. refreshing.", screen->Name());
    co_await RefreshScreen(screen, std::move(data));
  } else {
    co_await SwitchTo(screen, std::move(data));
  }
  const auto page = std::ranges::find(_screens, _currentActiveScreen);
  // Follows a refresh too, so content left between two pages glides back.
  if (page != _screens.end()) _scrollSnapRect->LerpToPanel(static_cast<int>(page - _screens.begin()));
  co_return _currentActiveScreen;
}

Task<> ScrollNavigator::HideScreen() {
  if (!_currentActiveScreen) {
    Logger().Info("There are no currently active screens under this navigator.");
    co_return;
  }
  co_await _currentActiveScreen->Hide();
  _currentActiveScreen = nullptr;
}

}  // namespace Ostrel
