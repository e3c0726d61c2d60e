// The board of a level, as cell texts.
#pragma once

#include <string>

#include "platform/base/Grid.h"

namespace Tamsel {

class LevelField;

struct BoardData {
  /// Reads "boardWidth", "boardHeight" and "board", which lists the top row first.
  static BoardData Read(const LevelField& field);

  int BoardWidth() const { return Board.Width(); }
  int BoardHeight() const { return Board.Height(); }

  /// The first empty cell, in rows from the bottom; none on a full board.
  std::optional<Vec2Int> FindFirstEmptyCellCoordinates() const;

  Grid<std::string> Board;
};

}  // namespace Tamsel
