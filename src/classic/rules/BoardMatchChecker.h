// Finds the completed lines of a classic board.
#pragma once

#include <vector>

#include "classic/rules/BoardCellState.h"

namespace Tamsel::Classic {

/// Neighbouring cells of one row, from the left, or of one column, from the bottom.
using Line = std::vector<Vec2Int>;

enum class Axis { Rows, Columns };

struct MatchData {
  std::vector<Line> MatchedRows;
  std::vector<Line> MatchedColumns;

  std::vector<Line> AllMatchedLines() const;

  /// The same lines with every cell listed once: a column leaves out the cells of the rows that it crosses.
  std::vector<Line> DistinctCells() const;
};

struct BoardMatchChecker {
  /// The stretches of cells between holes and edges. Each counts as a line of its own.
  static std::vector<Line> GetRuns(const CellStateGrid& board, Axis axis);

  /// The runs whose cells are all matchable and that hold at least one regular item.
  static MatchData GetMatchData(const CellStateGrid& board);
};

}  // namespace Tamsel::Classic
