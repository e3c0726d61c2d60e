// The board as plain data. It is a value: copy it to try a move.
#pragma once

#include <string>

#include "board/rules/state/BoardItemContainerState.h"
#include "platform/base/Grid.h"

namespace Tamsel {

struct JellyLevelTarget;

class BoardState : public Grid<CellState> {
 public:
  BoardState() = default;
  BoardState(int width, int height) : Grid(width, height) {}
  /// The board at the start of a level. Its polaroids take their count from `goals`.
  BoardState(const Grid<std::string>& cellTexts, const JellyLevelTarget& goals);

  /// Puts something that is new to the board into a cell.
  void Add(Vec2Int at, const BoardItemContainerState& container);

  /// The jelly of a cell that holds nothing else; null for any other cell, and outside the board.
  const RegularJellyBoardItemData* FreeJellyAt(Vec2Int at) const {
    if (!Contains(at)) return nullptr;
    const CellState& cell = (*this)[at];
    return cell && cell->HasRegularJellyOnly() ? &*cell->Regular : nullptr;
  }
  bool HasObstacleAt(Vec2Int at) const { return Contains(at) && (*this)[at] && (*this)[at]->Special; }

  Vec2Int TopCell(int column) const { return {column, Height() - 1}; }
  bool IsColumnFull(int column) const { return (*this)[TopCell(column)].has_value(); }
  /// The cell just above the highest thing in the column, where a piece lands; off the board when it is full.
  Vec2Int SurfaceCell(int column) const;

  bool operator==(const BoardState&) const = default;

  /// The count that all polaroids share.
  int PhotosLeft = 0;
};

}  // namespace Tamsel
