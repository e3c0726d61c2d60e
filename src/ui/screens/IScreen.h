// The contracts of screens, of the navigators that show them, and of widgets that animate with them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/Task.h"

namespace Ostrel {

class INavigator;

/// Each screen defines its own record of what it is to show.
struct IViewData {
  virtual ~IViewData() = default;
};

/// May be null everywhere.
using ViewData = std::shared_ptr<const IViewData>;

template <class T>
ViewData MakeViewData(T record) {
  return std::make_shared<const T>(std::move(record));
}

/// Null when there is no data, or it is of another type.
template <class T>
const T* ViewDataAs(const ViewData& data) {
  return dynamic_cast<const T*>(data.get());
}

class IView {
 public:
  virtual ~IView() = default;
  virtual std::string Name() const = 0;
  virtual void Initialize() = 0;
  virtual Task<> Show(ViewData data) = 0;
  virtual Task<> Hide() = 0;
  virtual Task<> Refresh(ViewData data) = 0;
};

/// Screens are built once and live as long as the game, so plain pointers to them are safe.
class IScreen : public IView {
 public:
  /// The navigator nested in this screen, or null.
  virtual INavigator* ChildNavigator() const = 0;
};

/// Shows one of its screens at a time.
class INavigator {
 public:
  virtual ~INavigator() = default;
  virtual const std::vector<IScreen*>& Screens() const = 0;
  virtual IScreen* CurrentActiveScreen() const = 0;
  virtual Task<> Initialize(IAppLogger* logger) = 0;
  /// Gives the current screen afterwards.
  virtual Task<IScreen*> ShowScreen(IScreen* screen, ViewData data) = 0;
  virtual Task<> RefreshScreen(IScreen* screen, ViewData data) = 0;
  virtual Task<> HideScreen() = 0;
};

}  // namespace Ostrel

namespace Tamsel {

/// A widget that slides in and out with its screen.
class IScreenComponentAnimator {
 public:
  virtual ~IScreenComponentAnimator() = default;
  virtual Task<> LeaveScreen(bool animate) = 0;
  virtual Task<> EnterScreen(bool animate) = 0;
};

}  // namespace Tamsel
