// What the game manager tells the in-level screen.
#pragma once

#include <optional>

#include "board/level/JellyLevelTarget.h"
#include "play/service/BaseGameplaySystem.h"
#include "ui/screens/IScreen.h"

namespace Tamsel {

class JellyGameManager;

/// A refresh leaves alone whatever is not given. Showing the screen, or resetting it, needs every member.
struct JellyGameplayScreenViewData : IViewData {
  std::optional<JellyLevelTarget> LevelTarget;
  std::optional<int> MovesLeft;
  std::optional<BoosterCounts> Boosters;
  std::optional<PreLevelSelection> SelectedPreLevelBoosters;

  /// Starts another level on a screen that is already showing.
  bool ResetScreen = false;
  Tamsel::BoostersStatus BoostersStatus;
  JellyGameManager* GameManager = nullptr;
  bool SettingsButtonEnabled = true;
};

}  // namespace Tamsel
