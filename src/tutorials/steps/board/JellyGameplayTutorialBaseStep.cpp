/*
 * Ties a step to the running level and offers changes to it that are taken back later. Show finds
 * the level's manager, watches it as the host and hands over to the derived step's ShowInLevel.
 * The helpers for cells, items, overlay, pointer and booster buttons pair their change with an
 * undo, which Release runs. They reach the level through the manager, so they can be used only
 * after Show has found it.
 */
#include "tutorials/steps/board/JellyGameplayTutorialBaseStep.h"

#include <algorithm>

#include "platform/engine/scene/Stage.h"
#include "platform/engine/templates/Attributes.h"

namespace Tamsel {

Task<> JellyGameplayTutorialBaseStep::Show(bool animate) {
  _gameManager = FindOnStage<JellyGameManager>();
  if (!_gameManager) throw InvalidOperationError("The step needs a level.");
  // Set before ShowInLevel, so that the level is already watched while the step fades in.
  WatchHost([this] { return static_cast<bool>(_gameManager); });
  return ShowInLevel(animate);
}

Booster JellyGameplayTutorialBaseStep::BoosterOf(const Attributes& attributes, bool (*pointsAt)(Booster)) {
  const std::string id = attributes.RequiredText("booster");
  const auto booster = FindBooster(id);
  // The order of the tests matters: an unknown id leaves `booster` empty, and the second test
  // reads its value.
  if (!booster || !pointsAt(*booster))
    attributes.Fail(id + " is none of the boosters that the step can point at");
  return *booster;
}

std::vector<Vec2Int> JellyGameplayTutorialBaseStep::CellsWhere(
    const std::function<bool(Vec2Int)>& test) const {
  // On a board of 2 by 2 the cells come as (0,0), (0,1), (1,0), (1,1).
  std::vector<Vec2Int> cells;
  for (int x = 0; x < GameBoard().BoardSize().x; ++x) {
    for (int y = 0; y < GameBoard().BoardSize().y; ++y) {
      if (test({x, y})) cells.emplace_back(x, y);
    }
  }
  return cells;
}

void JellyGameplayTutorialBaseStep::SetEnabledCellsByList(const std::vector<Vec2Int>& coordinates) {
  // Works on the cells that are not in the list: those are closed, and the listed ones are left as
  // they are. An empty list therefore closes the whole board, and after two calls without a
  // Release only the cells in both lists can still be open.
  for (const Vec2Int at :
       CellsWhere([&](Vec2Int cell) { return std::ranges::count(coordinates, cell) == 0; })) {
    GameBoard().Cell(at).ToggleCellPlaceability(false);
    UndoLater(GameBoard().Cell(at), [](JellyBoardCell& cell) { cell.ToggleCellPlaceability(true); });
  }
}

void JellyGameplayTutorialBaseStep::HighlightBoardItems(const std::vector<Vec2Int>& coordinates) {
  for (const Vec2Int at : coordinates) {
    const JellyBoardItemsContainer* container = GameBoard().Cell(at).BoardItemsContainer();
    // A cell without a container has nothing to light, so callers may pass it.
    if (!container) continue;
    GameplayTutorialUIHelper::SetHighlighted(container->GetNode(), true);
    UndoLater(container->GetNode(),
              [](Node& item) { GameplayTutorialUIHelper::SetHighlighted(item, false); });
  }
}

void JellyGameplayTutorialBaseStep::DarkenBoard() {
  Helper().ChangeOverlayZ(true);
  Helper().SetTutorialOverlayActive(true);
  UndoLater(Helper(), [](GameplayTutorialUIHelper& helper) { helper.SetTutorialOverlayActive(false); });
}

void JellyGameplayTutorialBaseStep::PointAtBoard(Vec2 position) {
  constexpr float kRaiseUnits = 1, kBounceUnits = 0.7f;
  // Both lengths grow with the board: at a WorldUnit of 50 the pointer starts 50 above the
  // position and is given a bounce of 35.
  const float unit = GameBoard().WorldUnit();
  Helper().PlayTapHereAnimation(position + Vec2(0, kRaiseUnits * unit), kBounceUnits * unit);
  UndoLater(Helper(), [](GameplayTutorialUIHelper& helper) { helper.StopTapHereAnimation(); });
}

void JellyGameplayTutorialBaseStep::LockBoosterButtons() {
  GameplayScreen().SetBoostersAvailable(false);
  UndoLater(GameplayScreen(), [](JellyGameplayScreen& screen) { screen.SetBoostersAvailable(true); });
}

}  // namespace Tamsel
