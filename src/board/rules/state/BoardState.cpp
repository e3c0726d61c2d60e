/*
 * Builds a level's starting board from its cell texts and finds where a piece would land in a
 * column.
 */
#include "board/rules/state/BoardState.h"

#include "board/level/JellyLevelTarget.h"
#include "board/rules/state/CellText.h"

namespace Tamsel {

BoardState::BoardState(const Grid<std::string>& cellTexts, const JellyLevelTarget& goals)
    : Grid(cellTexts.Width(), cellTexts.Height()), PhotosLeft(goals.AmountOf(JellyTargetTypes::Polaroid)) {
  for (const Vec2Int at : Coordinates()) {
    if (const auto container = ParseCellText(cellTexts[at])) Add(at, *container);
  }
}

void BoardState::Add(Vec2Int at, const BoardItemContainerState& container) {
  auto& obstacle = (*this)[at].emplace(container).Special;
  // The number from the cell's text is overwritten, so a polaroid added later also starts at the
  // shared count.
  if (obstacle && obstacle->Type == JellyBoardItemTypes::Polaroid) obstacle->HitsLeft = PhotosLeft;
}

Vec2Int BoardState::SurfaceCell(int column) const {
  // Scans from the top, so gaps lower down are skipped: with rows 0 and 2 filled the answer is row
  // 3.
  int row = Height();
  while (row > 0 && !(*this)[{column, row - 1}]) --row;
  return {column, row};
}

}  // namespace Tamsel
