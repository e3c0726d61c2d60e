#include "tutorials/steps/boosters/JellyUseBoosterStep.h"

#include "core/Constants.h"
#include "platform/engine/templates/Attributes.h"

namespace Tamsel {

void JellyUseBoosterStep::Configure(const Attributes& attributes) {
  _boosterName = InGameBoosterOf(attributes);
  _coordinate = Vec2Int(attributes.Vector("cell"));
}

Task<> JellyUseBoosterStep::ShowInLevel(bool) {
  UndoLater(GameManager().InputController(), [](JellyInputController& input) { input.SetInGameBooster({}); });
  const auto coords = GetBoardItemCoordsToHighlightForBooster();
  if (coords.empty()) throw DataError("The board holds nothing for " + _boosterName + " to hit.");
  HighlightBoardItems(coords);
  GameplayScreen().ToggleBoosterHighlight(_boosterName);
  UndoLater(GameplayScreen(), [](JellyGameplayScreen& screen) { screen.DisableBoosterHighlight(); });

  if (_boosterName == Constants::BOOSTER_SHUFFLE) {
    ListenWhileShown(GameManager().OnShuffleButtonClicked, [this] { OnShuffleButtonClicked(); });
  } else {
    SetEnabledCellsByList(coords);
    PointAtBoard(GetPointerPositionForBooster(coords));
    DarkenBoard();
  }
  CompleteOn(GameManager().OnBoosterUsed);
  return Appear(false);
}

std::vector<Vec2Int> JellyUseBoosterStep::GetBoardItemCoordsToHighlightForBooster() const {
  return CellsWhere([this](Vec2Int cell) {
    if (!GameBoard().Cell(cell).BoardItemsContainer()) return false;
    if (_boosterName == Constants::BOOSTER_HAMMER) return cell == _coordinate;
    if (_boosterName == Constants::BOOSTER_GLOVE) return cell.y == _coordinate.y;
    if (_boosterName == Constants::BOOSTER_DRILL) return cell.x == _coordinate.x;
    return true;
  });
}

/// The middle of a row, or the top of a column.
Vec2 JellyUseBoosterStep::GetPointerPositionForBooster(const std::vector<Vec2Int>& coords) const {
  float sumOfX = 0;
  for (const Vec2Int cell : coords) sumOfX += PositionOf(cell).x;
  return {sumOfX / static_cast<float>(coords.size()), PositionOf(coords.back()).y};
}

void JellyUseBoosterStep::OnShuffleButtonClicked() {
  DarkenBoard();
  GameplayScreen().DisableBoosterHighlight();
}

}  // namespace Tamsel
