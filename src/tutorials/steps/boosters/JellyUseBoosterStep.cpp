/*
 * Has the player spend a booster on the cells that it will hit. ShowInLevel gets these from
 * JellyBoardMatchChecker, lights them and completes on OnBoosterUsed. The shuffle is used by a
 * button and not on a cell, so for it no cell is closed and the board is darkened only when that
 * button is clicked.
 */
#include "tutorials/steps/boosters/JellyUseBoosterStep.h"

#include "board/rules/matching/JellyBoardMatchChecker.h"
#include "platform/engine/templates/Attributes.h"

namespace Tamsel {

void JellyUseBoosterStep::Configure(const Attributes& attributes) {
  _booster = BoosterOf(attributes, IsInGame);
  _coordinate = Vec2Int(attributes.Vector("cell"));
}

Task<> JellyUseBoosterStep::ShowInLevel(bool) {
  // Registered before the throw below, so the booster is disarmed even when the step fails. As the
  // first undo it also runs last.
  UndoLater(GameManager().InputController(),
            [](JellyInputController& input) { input.SetInGameBooster(std::nullopt); });
  const auto coords = JellyBoardMatchChecker::GetBoosterCells(GameBoard().State(), _booster, _coordinate);
  if (coords.empty()) {
    throw DataError("The board holds nothing for " + std::string(BoosterName(_booster)) + " to hit.");
  }
  HighlightBoardItems(coords);
  GameplayScreen().ToggleBoosterHighlight(_booster);
  UndoLater(GameplayScreen(), [](JellyGameplayScreen& screen) { screen.DisableBoosterHighlight(); });

  if (_booster == Booster::Shuffle) {
    ListenWhileShown(GameManager().OnShuffleButtonClicked, [this] { OnShuffleButtonClicked(); });
  } else {
    SetEnabledCellsByList(coords);
    PointAtBoard(GetPointerPositionForBooster(coords));
    DarkenBoard();
  }
  CompleteOn(GameManager().OnBoosterUsed);
  return Appear(false);
}

/// The middle of a row, or the top of a column.
Vec2 JellyUseBoosterStep::GetPointerPositionForBooster(const std::vector<Vec2Int>& coords) const {
  // Cells at x 0, 50 and 100 give 50, while in a column the average is the column's own x. The
  // height is that of the last cell, so the order of `coords` matters. The division needs at least
  // one cell, which ShowInLevel has checked.
  float sumOfX = 0;
  for (const Vec2Int cell : coords) sumOfX += PositionOf(cell).x;
  return {sumOfX / static_cast<float>(coords.size()), PositionOf(coords.back()).y};
}

void JellyUseBoosterStep::OnShuffleButtonClicked() {
  DarkenBoard();
  GameplayScreen().DisableBoosterHighlight();
}

}  // namespace Tamsel
