// The gear of an in-level screen and the menu that it opens: three switches and the way out.
#pragma once

#include "platform/engine/widgets/Button.h"
#include "play/screen/menu/InGameSettingsManager.h"

namespace Tamsel {

/// On the template "play/InGameSettings", which both board modes use.
class InGameSettings : public Component {
 public:
  void Initialize();
  /// Closes an open menu at once.
  void Hide();

 private:
  struct MenuInteractable {
    Handle<Button> EntryButton;
    MenuInteraction ToggleType;
  };

  void AddEntry(std::string_view name, MenuInteraction toggleType);
  void OnSettingsButtonClicked();
  Task<> Toggle();
  Task<> Open();
  Task<> Close();
  Sequence Animate(bool opening);
  void RestClosed();
  void SetEntriesEnabled(bool enabled);
  void ApplySettings();

  Part<Node> _menu{this, "Menu"};
  Part<Button> _settingsButton{this, "Settings"};
  Part<Node> _pauseMenuRect{this, "Entries"};
  Part<Button> _backdropButton{this, "Backdrop"};
  Part<AbstractSettingsManager> _settingsManager{this};
  std::vector<MenuInteractable> _pauseMenuInteractables;
  Sequence _motion;
  /// From the start of opening to the end of closing.
  bool _pauseMenuActive = false;
};

}  // namespace Tamsel
