// The base of the steps inside a jelly level, with their ways to limit the input and to point things out.
#pragma once

#include "play/level/JellyGameManager.h"
#include "play/screen/JellyGameplayScreen.h"
#include "tutorials/steps/LayerTutorialStep.h"

namespace Tamsel {

/// All of these changes last until the step ends.
class JellyGameplayTutorialBaseStep : public LayerTutorialStep {
 public:
  /// Finds the level, whose end the tutorial then shares.
  Task<> Show(bool animate) final;

 protected:
  static constexpr float kFadeSeconds = 0.3f;

  explicit JellyGameplayTutorialBaseStep(float fadeSeconds = kFadeSeconds) : LayerTutorialStep(fadeSeconds) {}
  virtual Task<> ShowInLevel(bool animate) = 0;

  /// The booster whose id is the attribute `booster`, which must be one of those that the step can point at.
  static Booster BoosterOf(const Attributes& attributes, bool (*pointsAt)(Booster));

  JellyGameManager& GameManager() const { return *_gameManager; }
  JellyGameBoard& GameBoard() const { return _gameManager->GameBoard(); }
  JellyGameplayScreen& GameplayScreen() const { return _gameManager->GameplayScreen(); }
  GameplayTutorialUIHelper& Helper() const { return _gameManager->GetGameplayTutorialUIHelper(); }
  Vec2 PositionOf(Vec2Int cell) const { return GameBoard().Cell(cell).GetNode().WorldPosition(); }
  /// Where the window's height has put that part of the in-level screen, so that what points at it or stands
  /// in its place follows it.
  Rect ScreenPart(std::string_view path) const { return GameplayScreen().GetNode().At(path).WorldRect(); }
  /// Moves the node up or down to that world height.
  static void PutAtHeight(Node& node, float worldY) {
    node.SetWorldPosition({node.WorldPosition().x, worldY});
  }
  /// Column by column, from the bottom up.
  std::vector<Vec2Int> CellsWhere(const std::function<bool(Vec2Int)>& test) const;

  /// Only these cells take a piece or a booster's tap.
  void SetEnabledCellsByList(const std::vector<Vec2Int>& coordinates);
  /// Draws the items in these cells in front of the overlay.
  void HighlightBoardItems(const std::vector<Vec2Int>& coordinates);
  void DarkenBoard();
  void PointAtBoard(Vec2 position);
  /// A booster would change the board or the hand that the steps rely on.
  void LockBoosterButtons();

 private:
  Handle<JellyGameManager> _gameManager;
};

}  // namespace Tamsel
