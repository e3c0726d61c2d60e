// The root of all screens and popups. It is a scene component that survives loads, and a service.
#pragma once

#include <typeinfo>

#include "platform/backend/system/IAppSystem.h"
#include "platform/engine/scene/Component.h"
#include "ui/popups/Popups.h"
#include "ui/screens/IScreen.h"

namespace Ostrel {

/// Screens are found by their exact type and their name, which is the type's unless one is given. One that is
/// missing is logged, and the result is null or false.
class UISystem : public Component, public IInitializableSystem {
 public:
  void Setup(IAppLogger& logger) { _logger = &logger; }
  std::string Name() const override { return "UISystem"; }
  bool IsInitialized() const override { return _initialized; }
  Task<> InitializeAsync() override;
  Task<> InitializeFailedAsync(std::exception_ptr error) override;

  /// Also shows the screens on its path from the root. Gives the navigator's current screen afterwards.
  template <class T>
  Task<IScreen*> ShowScreen(ViewData data = nullptr) {
    return ShowScreen(FindScreen(typeid(T)), std::move(data));
  }
  template <class T>
  Task<IScreen*> ShowScreen(std::string_view name, ViewData data) {
    return ShowScreen(FindScreen(typeid(T), name), std::move(data));
  }
  Task<IScreen*> ShowScreen(IScreen* screen, ViewData data = nullptr);
  /// Shows the screens on the path from the root to `screen`, but not `screen` itself, so that a cover can
  /// open on the place where it is about to be shown.
  Task<> ShowPathTo(IScreen* screen);

  template <class T>
  Task<> RefreshScreen(ViewData data = nullptr) {
    return RefreshScreen(FindScreen(typeid(T)), std::move(data));
  }
  template <class T>
  Task<> RefreshScreen(std::string_view name, ViewData data) {
    return RefreshScreen(FindScreen(typeid(T), name), std::move(data));
  }
  Task<> RefreshScreen(IScreen* screen, ViewData data = nullptr);

  template <class T>
  bool IsScreenActive(std::string_view name = {}) const {
    return IsScreenActive(FindScreen(typeid(T), name));
  }
  bool IsScreenActive(const IScreen* screen) const;

  template <class T>
  T* GetScreen(std::string_view name = {}) const {
    return dynamic_cast<T*>(FindScreen(typeid(T), name));
  }
  /// For a lower layer, which cannot name the screen's type.
  IScreen* GetScreen(std::string_view name) const;

  /// The innermost screen that is showing, or null.
  IScreen* ActiveScreen() const;

  Event<IScreen&> OnScreenShown;

  /// Creates a popup in front of all others, from a template such as those of `PopupsResources`.
  template <class T>
  Handle<T> InstantiatePopup(std::string_view path) {
    return CreatePopupNode(path).Get<T>();
  }

  /// Throws before the initialisation has begun.
  Tamsel::Popups& GetPopups();
  Node& PopupsLayer() const { return *_popupsLayer; }

 protected:
  void OnCreate() override { GetNode().KeepAcrossScenes(); }

 private:
  struct ScreenPathInfo {
    IScreen* Screen;
    INavigator* ParentNavigator;
    /// The screens whose navigators lead to this one, the root's first.
    std::vector<IScreen*> ParentScreens;
  };

  Task<> InitializeScreensAsync(INavigator* navigator, std::vector<IScreen*> path);
  IScreen* FindScreen(const std::type_info& type, std::string_view name = {}) const;
  void LogMissingScreen(std::string_view type, std::string_view name) const;
  const ScreenPathInfo& PathOf(const IScreen* screen) const;
  bool IsCurrent(const IScreen* screen) const;
  Node& CreatePopupNode(std::string_view path);

  Part<INavigator> _rootNavigator{this};
  Part<Node> _popupsLayer{this, "Popups"};
  IAppLogger* _logger = &NullLog();
  std::optional<Tamsel::Popups> _popups;
  std::vector<ScreenPathInfo> _screenPathInfos;
  bool _initialized = false;
};

}  // namespace Ostrel
