// The screen of a classic level: the board, the cards, goals, moves, boosters, the menu and the fireworks.
#pragma once

#include "classic/board/IComboDisplay.h"
#include "classic/pieces/SpawnerManager.h"
#include "classic/screen/GameplayScreenSkin.h"
#include "classic/screen/LevelTargets.h"
#include "play/screen/GameEndAnimation.h"
#include "play/screen/boosters/BoosterInfoHeader.h"
#include "play/screen/menu/InGameSettings.h"
#include "play/service/BaseGameplaySystem.h"
#include "ui/screens/BaseScreen.h"

namespace Tamsel::Classic {

/// An attempt as it begins.
struct GameplayScreenViewData : IViewData {
  LevelDifficulty Difficulty = LevelDifficulty::Normal;
  LevelTarget Goals;
  int MovesLeft = 0;
  BoosterCounts Boosters;
  BoostersStatus Unlocked;
  std::function<void(const std::string& boosterName)> OnBoosterPressed;
};

/// The node of each booster's button is named by the booster's id.
class GameplayScreen : public BaseScreen, public IComboDisplay {
 public:
  void Initialize() override;
  Task<> Show(ViewData data) override;
  /// Clears the last attempt away and shows another.
  Task<> Refresh(ViewData data) override;
  Task<> Hide() override;
  Task<> ToggleGameplayScreenComponentsVisibility(bool show, bool animate);

  Classic::GameBoard& GameBoard() const { return *_gameBoard; }
  Classic::SpawnerManager& SpawnerManager() const { return *_spawnerManager; }
  Classic::LevelTargets& LevelTargets() const { return *_levelTargets; }
  Vec2 MovesCountPosition() const { return _movesLeftText->GetNode().WorldPosition(); }

  void ShowMovesLeft(int movesLeft) { _movesLeftText->SetText(std::to_string(movesLeft)); }
  void ShowBoosterCounts(const BoosterCounts& counts);
  /// While the collection event runs, a counter rises from each block.
  void OnBoardItemCollected(const BoardItem& item);
  void PlayComboAnimation(Vec2 position, int comboCount) override;

  /// Dims the screen around that booster and, unless a tutorial's words do it, explains it; ends that when a
  /// booster is highlighted already.
  void ToggleBoosterHighlight(const std::string& boosterName, bool explain);
  void DisableBoosterHighlight();
  /// Throws for an id that has no button.
  BoosterButton& GetBoosterButton(const std::string& boosterName) const;

  /// The level is decided: no booster stays highlighted, and the menu closes and takes no more touches.
  void Lock();
  Task<> ShowLevelEndAnimation(CancellationToken canceller) {
    return _gameEndAnimation->ShowAnimation(std::move(canceller));
  }
  /// Puts the level's coins in the place of the goals, and takes the cards away.
  Task<> ShowRewards(int baseCoinReward);

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  Task<> PrewarmLevelEndAnimation();
  void HideScreenComponents();
  void SetGameplayScreenSkin(LevelDifficulty difficulty);
  void ShowFloatingBlockCounter(Vec2 position);
  void FadeBoosters(bool dimmed);

  Part<Classic::GameBoard> _gameBoard{this};
  Part<Classic::SpawnerManager> _spawnerManager{this};
  Part<Classic::LevelTargets> _levelTargets{this};
  Part<Label> _movesLeftText{this, "MovesLeft"};
  Part<Rig> _comboTextAnimator{this, "Combo"};
  Part<Label> _comboText{this, "Combo/Text"};
  Part<Node> _boosterButtons{this, "Boosters"};
  Part<Button> _boostersFade{this, "BoostersFade"};
  Part<BoosterInfoHeader> _boosterHeader{this};
  Part<InGameSettings> _pauseMenu{this};
  Part<GameEndAnimation> _gameEndAnimation{this};

  std::map<std::string, GameplayScreenSkin, std::less<>> _gameplaySkins;
  std::function<void(const std::string&)> _onBoosterPressed;
  /// Empty when none is.
  std::string _highlightedBooster;
  Tween _comboEnd;
};

}  // namespace Tamsel::Classic
