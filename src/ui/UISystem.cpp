/*
 * Keeps a flat list of the screens in a tree of navigators, with the parents that lead to each,
 * and shows, refreshes and looks up screens through it. Initialisation fills the list; later calls
 * find a screen there, then work on the navigator that owns it. Lookups by type or name log a miss
 * and give null, while a screen pointer that is not in the list throws.
 */
#include "ui/UISystem.h"

#include <algorithm>

#include "platform/base/TypeName.h"

namespace Ostrel {

// The flag is set last, so a call after a failed attempt starts over with new popups and an empty
// list.
Task<> UISystem::InitializeAsync() {
  if (_initialized) co_return;
  _popups.emplace(*_logger);
  _screenPathInfos.clear();
  co_await InitializeScreensAsync(_rootNavigator.Get(), {});
  _initialized = true;
}

Task<> UISystem::InitializeFailedAsync(std::exception_ptr error) {
  _logger->Error("UISystem initialization failed!\n{0}", Describe(error));
  return {};
}

// Goes depth first. If A's child navigator holds B, then A is stored with an empty path and B with
// {A}. The path is copied for each branch, so siblings do not see one another in it.
Task<> UISystem::InitializeScreensAsync(INavigator* navigator, std::vector<IScreen*> path) {
  co_await navigator->Initialize(_logger);
  for (IScreen* screen : navigator->Screens()) {
    _screenPathInfos.push_back({screen, navigator, path});
    if (!screen->ChildNavigator()) continue;
    auto childPath = path;
    childPath.push_back(screen);
    co_await InitializeScreensAsync(screen->ChildNavigator(), std::move(childPath));
  }
}

Task<IScreen*> UISystem::ShowScreen(IScreen* screen, ViewData data) {
  if (!screen) co_return nullptr;
  co_await ShowPathTo(screen);
  IScreen* shown = co_await PathOf(screen).ParentNavigator->ShowScreen(screen, std::move(data));
  OnScreenShown(*screen);
  co_return shown;
}

Task<> UISystem::ShowPathTo(IScreen* screen) {
  if (!screen) co_return;
  // A copy, so that no reference into the list is held across the awaits below.
  const std::vector<IScreen*> parents = PathOf(screen).ParentScreens;
  for (IScreen* parent : parents) {
    // A parent that is already current is left alone, and so is not shown again with null data.
    if (!IsCurrent(parent)) co_await PathOf(parent).ParentNavigator->ShowScreen(parent, nullptr);
  }
}

Task<> UISystem::RefreshScreen(IScreen* screen, ViewData data) {
  if (screen) co_await PathOf(screen).ParentNavigator->RefreshScreen(screen, std::move(data));
}

bool UISystem::IsScreenActive(const IScreen* screen) const {
  // Being current in its own navigator is not enough: a screen inside a tab that is not selected
  // fails on its parent.
  return screen && IsCurrent(screen) &&
         std::ranges::all_of(PathOf(screen).ParentScreens,
                             [this](IScreen* parent) { return IsCurrent(parent); });
}

IScreen* UISystem::GetScreen(std::string_view name) const {
  for (const auto& info : _screenPathInfos) {
    if (info.Screen->Name() == name) return info.Screen;
  }
  LogMissingScreen(name, name);
  return nullptr;
}

IScreen* UISystem::ActiveScreen() const {
  IScreen* screen = _rootNavigator->CurrentActiveScreen();
  // Stops at a screen whose child navigator has nothing current, and gives that screen.
  while (screen && screen->ChildNavigator() && screen->ChildNavigator()->CurrentActiveScreen()) {
    screen = screen->ChildNavigator()->CurrentActiveScreen();
  }
  return screen;
}

Tamsel::Popups& UISystem::GetPopups() {
  if (!_popups) throw InvalidOperationError("The UI system is not initialized.");
  return *_popups;
}

IScreen* UISystem::FindScreen(const std::type_info& type, std::string_view name) const {
  const std::string typeName = TypeName(type);
  // The view points into typeName, which therefore has to live until the end of the method.
  if (name.empty()) name = typeName;
  for (const auto& info : _screenPathInfos) {
    // The type must match exactly; a screen of a derived class is not found through its base.
    if (const IScreen& screen = *info.Screen; typeid(screen) == type && screen.Name() == name)
      return info.Screen;
  }
  LogMissingScreen(typeName, name);
  return nullptr;
}

void UISystem::LogMissingScreen(std::string_view type, std::string_view name) const {
  _logger->Error("Requested screen type {0} with name \"{1}\" doesn't exists", type, name);
}

// The screen must not be null, since the error message reads its name.
const UISystem::ScreenPathInfo& UISystem::PathOf(const IScreen* screen) const {
  const auto found = std::ranges::find(_screenPathInfos, screen, &ScreenPathInfo::Screen);
  if (found == _screenPathInfos.end()) {
    throw ArgumentError(
        fmt::format("Faulty screen path, {0} with name \"{0}\" doesn't exists", screen->Name()));
  }
  return *found;
}

bool UISystem::IsCurrent(const IScreen* screen) const {
  return PathOf(screen).ParentNavigator->CurrentActiveScreen() == screen;
}

Node& UISystem::CreatePopupNode(std::string_view path) {
  if (path.empty()) throw ArgumentError("Popup cannot be null");
  Node& node = _popupsLayer->Instantiate(path);
  if (node.TryGet<Tamsel::IPopup>()) return node;
  // The type is known only once the template is built, so a wrong node is hidden and destroyed
  // before the throw.
  node.SetActive(false);
  node.Destroy();
  throw ArgumentError("Popup needs to be of type IPopup");
}

}  // namespace Ostrel
