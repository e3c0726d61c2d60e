// The main menu's settings page: the switches, the player's name and the account's buttons.
#pragma once

#include "home/settings/SettingsManager.h"
#include "platform/engine/tween/Tween.h"
#include "platform/engine/widgets/Label.h"
#include "ui/shell/TabScreen.h"

namespace Tamsel {

class SettingsScreen : public TabScreen {
 public:
  /// Also applies the stored switches for the first time.
  void Initialize() override;
  Task<> Show(ViewData data) override;

 private:
  void ApplySettings();
  void OnTextCopy();

  Part<SettingsManager> _settingsManager{this};
  Part<Label> _playerNameText{this, "PlayerName"};
  Part<Node> _idButton{this, "IDButton"};
  Part<Node> _copiedNote{this, "Copied"};
  Sequence _copiedSequence;
};

}  // namespace Tamsel
