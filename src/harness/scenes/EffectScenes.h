// The scenes that `--scene` opens. Each is named after its component, and so is its template.
#pragma once

#include <array>
#include <string>

#include "platform/base/Task.h"

namespace Tamsel {

struct EffectScenes {
  /// It stands in for the intro, and the game follows it.
  static constexpr std::string_view kSplash = "SimpleLoadSplash";
  static constexpr auto kNames = std::to_array<std::string_view>(
      {"GameplayVfxTest", "TestObstacleBreakAnimationController", "GameEndAnimationTest",
       "MainMenuAnimationTest", "MainMenuRewardAnimations", "SupernovaMainmenuHit", "JumpingRewardsTest",
       "GameCardAnimTest", kSplash});
  /// The scene that starts the services, by its line in the list of scenes.
  static constexpr int kStartUpScene = 1;

  /// Whether the scene opens, in place of the game, once the services are ready.
  static bool ReplacesGame(std::string_view scene) { return !scene.empty() && scene != kSplash; }
  /// Loads the first scene of a run that leads to `scene`.
  static Task<> Begin(const std::string& scene);
};

}  // namespace Tamsel
