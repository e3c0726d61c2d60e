// The screen around the jelly board: goals, moves, boosters, the menu and the level-end fireworks.
#pragma once

#include "board/rules/state/Booster.h"
#include "play/screen/GameEndAnimation.h"
#include "play/screen/JellyGameplayScreenViewData.h"
#include "play/screen/boosters/BoosterInfoHeader.h"
#include "play/screen/goals/JellyLevelTargets.h"
#include "play/screen/menu/InGameSettings.h"
#include "ui/screens/BaseScreen.h"

namespace Tamsel {

/// The node of each booster's button is named by the booster's id.
class JellyGameplayScreen : public BaseScreen {
 public:
  void Initialize() override;
  Task<> Show(ViewData data) override;
  Task<> Refresh(ViewData data) override;
  Task<> Hide() override;

  JellyLevelTargets& LevelTarget() const { return *_levelTargets; }

  /// Opens that booster's header and lifts its button; closes them when a booster is highlighted already.
  void ToggleBoosterHighlight(Booster booster);
  void DisableBoosterHighlight();
  /// Off, the in-game boosters fade out as a tutorial's speech fades into their place, and no booster takes
  /// touches. On, they fade in, and take touches, once the speech has faded from their place.
  void SetBoostersAvailable(bool available);
  // Both ignore a booster that has no button. While an in-game button is lifted, no other takes touches.
  void ToggleInGameBoosterTutorialHighlight(Booster booster, bool toggle);
  void TogglePreGameBoosterTutorialHighlight(Booster booster, bool toggle);

  // World positions; zero for a booster that has no button.
  Vec2 GetInGameBoosterButtonPosition(Booster booster) const;
  Vec2 GetPreGameBoosterButtonPosition(Booster booster) const;

  /// Always begins with the goals in the middle of the screen. When hiding, that pause keeps the loading
  /// overlay from being a mere flash.
  Task<> ToggleGameplayScreenComponentsVisibility(bool show, bool animate);
  /// The level is won, so the menu closes and takes no more touches.
  void LockMenu();
  Task<> ShowLevelEndAnimation() { return _gameEndAnimation->ShowAnimation(); }

 private:
  void BindLevel(const JellyGameplayScreenViewData& data);
  void BindButtons(const JellyGameplayScreenViewData& data);
  void HideScreenComponents();
  void OnTargetCollected(JellyTargetTypes targetType);

  void PrepareSelectedBoosterInfoScreen(BoosterButton& button, Booster booster);
  void SetBoardSpotlight(bool on);
  Tween FadeDim(float alpha, float seconds);

  Part<JellyLevelTargets> _levelTargets{this};
  Part<Label> _movesLeft{this, "MovesLeft"};
  Part<Node> _boosterButtons{this, "Boosters"};
  Part<Node> _preLevelBoosterButtons{this, "PreLevelBoosters"};
  /// Active exactly while a booster is highlighted.
  Part<Node> _touchBlocker{this, "Blocker"};
  Part<Node> _dim{this, "Dim"};
  Part<BoosterInfoHeader> _boosterHeader{this};
  Part<Node> _shuffleButton{this, "ShuffleButton"};
  Part<InGameSettings> _inGameSettings{this};
  Part<GameEndAnimation> _gameEndAnimation{this};

  Handle<JellyGameManager> _gameManager;
  /// Lags behind the manager's goals: an item counts here when its flight ends.
  JellyLevelTarget _currentLevelTarget;
  Subscription _collectionEnds;
  Tween _dimFade;
  Tween _boostersFade;
};

}  // namespace Tamsel
