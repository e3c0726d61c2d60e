/*
 * Confines the board to the fireworks in the configured cell, points at it, and finishes when a
 * pre-booster is activated.
 */
#include "tutorials/steps/boosters/PreLevelBoosterTutorialStep6.h"

#include "platform/engine/templates/Attributes.h"

namespace Tamsel {

void PreLevelBoosterTutorialStep6::Configure(const Attributes& attributes) {
  _coordinate = Vec2Int(attributes.Vector("cell"));
}

Task<> PreLevelBoosterTutorialStep6::ShowInLevel(bool) {
  // Checked before buttons, cells or dragging change, so a skipped step leaves nothing of its own
  // to undo.
  if (!GameBoard().HoldsFireworks(_coordinate)) {
    Skip();
    return {};
  }
  LockBoosterButtons();
  SetEnabledCellsByList({_coordinate});
  HighlightBoardItems({_coordinate});
  GameManager().InputController().EnableDrag(false);
  UndoLater(GameManager().InputController(), [](JellyInputController& input) { input.EnableDrag(true); });
  PointAtBoard(PositionOf(_coordinate));
  DarkenBoard();
  CompleteOn(GameManager().OnPreBoosterActivated);
  return Appear(false);
}

}  // namespace Tamsel
