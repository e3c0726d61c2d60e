// A fixture that plays the live events in the whole game, with levels that end when the test says so.
#pragma once

#include "platform/backend/system/SystemsContainer.h"
#include "platform/backend/transport/NetworkConditions.h"
#include "platform/engine/scene/Stage.h"
#include "platform/engine/widgets/Label.h"
#include "play/service/BaseGameplaySystem.h"
#include "support/LevelPlay.h"

namespace Tamsel {

struct EventsPlaytest : LevelPlay {
  /// What each won level pays by itself.
  static constexpr int kLevelCoins = 60;
  static constexpr double kHour = 3600, kDay = 24 * kHour;

  /// Stops at the first popup, if one opens by itself.
  void LaunchAt(int playerLevel) {
    UseLevel({.moves = 1});
    Do({"set level " + std::to_string(playerLevel), "set tutorials done", "set coins 0", "launch"});
  }

  /// Wins the level that is open, with `jellies` for the collection, and stops at the home screen's first
  /// popup.
  void FinishLevel(int jellies) {
    constexpr int kBonusForTheMoveLeft = 10;
    GetSystem<BaseGameplaySystem>().OnLevelComplete(true, {{"Jelly", jellies - kBonusForTheMoveLeft}});
    Do({"settle", "tap Continue"});
  }
  void WinLevel(int jellies = 10) {
    Do({"home", "play"});
    FinishLevel(jellies);
  }

  /// The texts that show below the first node of that name.
  static std::vector<std::string> TextsOf(std::string_view nodeName) {
    std::vector<std::string> texts;
    const Node& node = Stage::Current().Root().At(nodeName);
    for (const Label* label : node.FindAllInChildren<Label>()) {
      if (label->GetNode().IsActiveInTree()) texts.push_back(label->VisibleText());
    }
    return texts;
  }
  bool CanTap(std::string_view label) const { return Sight::FindButton(Stage::Current(), label).has_value(); }
};

}  // namespace Tamsel
