// What navigators share. Their templates list the screens as `<screen template="..."/>`.
#pragma once

#include "platform/engine/scene/Component.h"
#include "ui/screens/IScreen.h"

namespace Ostrel {

class AbstractNavigator : public Component, public INavigator {
 public:
  const std::vector<IScreen*>& Screens() const override { return _screens; }
  IScreen* CurrentActiveScreen() const override { return _currentActiveScreen; }
  /// Adds a screen to those of the template. Only before `Initialize`.
  void AddScreenTemplate(std::string path) { _screenTemplates.push_back(std::move(path)); }
  Task<> Initialize(IAppLogger* logger) final;
  Task<> RefreshScreen(IScreen* screen, ViewData data) override { return screen->Refresh(std::move(data)); }

 protected:
  void Configure(const Attributes& attributes) override;

  /// Builds and initialises a screen from each template.
  virtual Task<> CreateScreens(std::vector<std::string> templates) = 0;
  /// Hides the current screen, if any, and shows `screen` in its place.
  Task<> SwitchTo(IScreen* screen, ViewData data);
  IAppLogger& Logger() const { return _logger ? *_logger : NullLog(); }

  std::vector<IScreen*> _screens;
  IScreen* _currentActiveScreen = nullptr;

 private:
  std::vector<std::string> _screenTemplates;
  IAppLogger* _logger = nullptr;
};

}  // namespace Ostrel
