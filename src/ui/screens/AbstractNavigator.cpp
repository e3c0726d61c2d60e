/*
 * Gathers screen template paths, passes them to the subclass's `CreateScreens` on initialisation,
 * and swaps one shown screen for another, with the subclasses sharing `_screens` and
 * `_currentActiveScreen`.
 */
#include "ui/screens/AbstractNavigator.h"

#include "platform/engine/templates/Attributes.h"

namespace Ostrel {

void AbstractNavigator::Configure(const Attributes& attributes) {
  for (const Attributes& screen : attributes.Children("screen")) {
    _screenTemplates.push_back(screen.RequiredText("template"));
  }
}

Task<> AbstractNavigator::Initialize(IAppLogger* logger) {
  _logger = logger;
  if (_screenTemplates.empty()) throw ArgumentError("Navigator must have screens assigned to be initialized");
  _screens.clear();
  co_await CreateScreens(_screenTemplates);
}

Task<> AbstractNavigator::SwitchTo(IScreen* screen, ViewData data) {
  if (_currentActiveScreen) co_await _currentActiveScreen->Hide();
  // Set before `Show` is awaited, so the new screen already counts as current while it is
  // appearing.
  _currentActiveScreen = screen;
  co_await screen->Show(std::move(data));
}

}  // namespace Ostrel
