/*
 * Splits a board into runs and keeps the completed ones. `GetRuns` cuts the rows or columns at
 * holes, `CompletedRuns` filters the result, and `GetMatchData` does this once per axis. Runs
 * contain no holes, so the filters can dereference `board[cell]` directly.
 */
#include "classic/rules/BoardMatchChecker.h"

#include <algorithm>
#include <utility>

namespace Tamsel::Classic {
namespace {

std::vector<Line> CompletedRuns(const CellStateGrid& board, Axis axis) {
  std::vector<Line> runs = BoardMatchChecker::GetRuns(board, axis);
  std::erase_if(runs, [&](const Line& run) {
    return !std::ranges::all_of(run, [&](Vec2Int cell) { return board[cell]->IsMatchable(); }) ||
           std::ranges::none_of(run, [&](Vec2Int cell) { return board[cell]->HasRegularLayer(); });
  });
  return runs;
}

}  // namespace

std::vector<Line> MatchData::AllMatchedLines() const {
  std::vector<Line> lines = MatchedRows;
  lines.insert(lines.end(), MatchedColumns.begin(), MatchedColumns.end());
  return lines;
}

std::vector<Line> MatchData::DistinctCells() const {
  std::vector<Line> lines = MatchedRows;
  // Taken by value because cells are erased from it. A column that loses all its cells stays as an
  // empty line: a 3 by 3 board with every line matched gives three full rows and three empty
  // columns.
  for (Line column : MatchedColumns) {
    for (const Line& row : MatchedRows) {
      for (const Vec2Int cell : row) std::erase(column, cell);
    }
    lines.push_back(std::move(column));
  }
  return lines;
}

std::vector<Line> BoardMatchChecker::GetRuns(const CellStateGrid& board, Axis axis) {
  const Vec2Int along = axis == Axis::Rows ? Vec2Int(1, 0) : Vec2Int(0, 1);
  const Vec2Int across(along.y, along.x);
  std::vector<Line> runs;
  for (Vec2Int start(0); board.Contains(start); start += across) {
    for (Vec2Int cell = start; board.Contains(cell); cell += along) {
      if (!board[cell]) continue;
      // Cells at x 0, 1, 3 and 4 form two runs. The first cell found in a row or column always
      // starts one, so `back` has a run of this row or column to extend.
      if (!StateAt(board, cell - along)) runs.emplace_back();
      runs.back().push_back(cell);
    }
  }
  return runs;
}

MatchData BoardMatchChecker::GetMatchData(const CellStateGrid& board) {
  return {CompletedRuns(board, Axis::Rows), CompletedRuns(board, Axis::Columns)};
}

}  // namespace Tamsel::Classic
