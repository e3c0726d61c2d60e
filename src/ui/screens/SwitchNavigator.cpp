/*
 * Builds its screens directly under its own node and swaps between them; unlike `ScrollNavigator`,
 * it lets an initialisation failure out and does not refresh a screen that is already current.
 */
#include "ui/screens/SwitchNavigator.h"

namespace Ostrel {

Task<> SwitchNavigator::CreateScreens(std::vector<std::string> templates) {
  for (const auto& path : templates) {
    auto& screen = GetNode().Instantiate<IScreen>(path);
    screen.Initialize();
    _screens.push_back(&screen);
  }
  return {};
}

Task<IScreen*> SwitchNavigator::ShowScreen(IScreen* screen, ViewData data) {
  if (screen == _currentActiveScreen) {
    Logger().Warn("Screen {0} is already visible..", screen->Name());
  } else {
    co_await SwitchTo(screen, std::move(data));
  }
  co_return _currentActiveScreen;
}

}  // namespace Ostrel
