// The gameplay service of the jelly mode.
#pragma once

#include "play/service/BaseGameplaySystem.h"
#include "play/service/ILevelMode.h"

namespace Tamsel {

class JellyGameplaySystem : private ILevelMode, public BaseGameplaySystem {
 public:
  JellyGameplaySystem(IAppLogger& logger, UISystem& ui);

  // Set by live-operations flags at the start.
  bool AllowOutOfBoardPlacing = false;
  bool ShowJellyFaces = false;
  int JellyBlockVariant = 1;

  bool Holds(Booster booster) const;
  /// Whether the player holds any booster of the bar that is unlocked.
  bool HoldsUnlockedBooster() const;
  /// True when a pack was bought; `InGameBoostersCount` then includes it.
  Task<bool> ShowBuyBoosterPopup(Booster booster);
  void OnInGameBoosterUsed(Booster booster);
  /// Only reports the use: the booster was paid for when it was chosen.
  void OnPreGameBoosterUsed(Booster booster);
  void OnGamePieceDropped();
  /// True when the broom was bought; false when the player gave the level up, or with `declinable` turned the
  /// offer down, which asks nothing about quitting.
  Task<bool> TriggerOutOfBoardFlow(bool declinable = false);

 private:
  Task<> Initialize() override;
  Task<> ReadBoardFlags();
  Task<> RunLevel(PreLevelSelection selection);
  Task<> SetUpLevel(PreLevelSelection selection);

  const ModeRules& Rules() const override { return _rules; }
  Task<> InitiateLevelSequence() override;
  Task<> LoadLevelAndResetScene() override { return InitiateLevelSequence(); }
  int MovesLeft() const override;
  std::vector<GoalResult> Goals() const override;

  ModeRules _rules;
  std::shared_ptr<LevelData> _currentLevelData;
};

}  // namespace Tamsel
