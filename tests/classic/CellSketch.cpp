/*
 * Turns rows of letters into cell texts or rule states, and rule states back into letters, so that
 * tests can write and compare boards as short strings. Both ways flip the rows, because the text
 * starts with the top row while grid row 0 is the bottom one.
 */
#include "classic/CellSketch.h"

#include "classic/rules/ItemToken.h"
#include "platform/base/Strings.h"

namespace Tamsel::Classic {
namespace {

char LetterOf(const std::optional<BoardCellState>& cell) {
  if (!cell) return '#';
  const BoardItemData* top = cell->GetTopBoardItem();
  if (!top) return '.';
  if (top->Type == BoardItemType::Box) return static_cast<char>('0' + top->HitsLeft);
  if (top->Type == BoardItemType::Oyster && top->IsBlockingMatch) return 'c';
  if (top->Type == BoardItemType::Block && cell->HasLayerIndexOf(kUnderLayer)) return 'G';
  // Indexed by the type's numeric value, so the letters must keep the order of `BoardItemType`.
  return "bg?smCjvoynDd"[static_cast<int>(top->Type)];
}

}  // namespace

Grid<std::string> SketchCells(std::string_view rows, Legend legend) {
  // `insert` skips letters that are already present, so a caller's legend overrides these entries.
  legend.insert({{'#', ""},
                 {'.', ",,,"},
                 {'b', ",block,,"},
                 {'s', ",star,,"},
                 {'n', ",supernova,,"},
                 {'g', "grass,,,"},
                 {'G', "grass,block,,"},
                 {'1', ",box_0,,"},
                 {'2', ",box_1,,"},
                 {'3', ",box_2,,"},
                 {'4', ",box_3,,"},
                 {'v', ",grassvase,,"},
                 {'j', ",jar,,"},
                 {'d', ",duck,,"},
                 {'o', ",oyster_o,,"},
                 {'c', ",oyster_c,,"}});
  const auto lines = Words(rows);
  Grid<std::string> cells(static_cast<int>(lines[0].size()), static_cast<int>(lines.size()));
  // With three rows, y = 0 reads `lines[2]`. An unlisted letter, or a row shorter than the first,
  // throws from `at`.
  for (const Vec2Int at : cells.Coordinates())
    cells[at] = legend.at(lines[cells.Height() - 1 - at.y].at(at.x));
  return cells;
}

CellStateGrid SketchStates(std::string_view rows, Legend legend) {
  const auto cells = SketchCells(rows, std::move(legend));
  CellStateGrid board(cells.Width(), cells.Height());
  for (const Vec2Int at : cells.Coordinates()) {
    // Cells are made before any item is added, because an item spanning several cells also writes
    // to its neighbours.
    if (!cells[at].empty()) board[at].emplace(at);
  }
  for (const Vec2Int at : cells.Coordinates()) {
    if (!board[at]) continue;
    for (const ItemToken& token : ItemToken::ParseCell(cells[at])) {
      // An id reads as its layer, column and row.
      BoardItemData data = token.MakeData(0);
      // Layer 1, column 2, row 3 gives 123.
      data.InstanceId = data.LayerIndex * 100 + at.x * 10 + at.y;
      board[at]->AddLayerData(data);
      for (const Vec2Int offset : token.RelativeSpannedCells()) board[at + offset]->AddLayerData(data);
    }
  }
  return board;
}

std::string Sketch(const CellStateGrid& board) {
  std::string rows;
  for (int y = board.Height() - 1; y >= 0; --y) {
    for (int x = 0; x < board.Width(); ++x) rows += LetterOf(board[{x, y}]);
    if (y > 0) rows += ' ';
  }
  return rows;
}

}  // namespace Tamsel::Classic
