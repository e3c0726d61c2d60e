/*
 * Places simulated blocks in a trial state of the board and asks the match checker which lines
 * that would complete. Show rebuilds the preview when the cells under the piece change, and Clear
 * undoes each highlight it recorded. BoardManager places the piece from the same cells, so they
 * must stay until the move has settled.
 */
#include "classic/level/DropPreview.h"

#include <algorithm>

#include "classic/rules/BoardQueries.h"

namespace Tamsel::Classic {

using enum CellHighlightType;

void DropPreview::Show(const GameBoard& board, const GamePiece& piece) {
  GameBoard::Cells cells = board.GetUnderlyingBoardCells(piece.Data(), piece.RaycastOriginWorldPosition());
  // A drag within the same cells ends here, so the highlights and their tweens are not restarted.
  if (cells == _cellsUnderGamePiece) return;
  Clear();
  _cellsUnderGamePiece = std::move(cells);
  if (_cellsUnderGamePiece.empty()) return;

  CellStateGrid trial = board.BoardCellsState();
  for (const auto& cell : _cellsUnderGamePiece) {
    Highlight(*cell, {BlockShadow});
    trial[cell->Coordinates()]->AddLayerData(BoardItemData::SimulatedBlock());
  }
  // Must come before the match check, which needs the filled cells in the trial. It also lets
  // HighlightLine replace the unmatched look of those that complete a line.
  if (!piece.GetBoosterType().empty()) HighlightFillerCells(board, piece.GetBoosterType(), trial);
  for (const Line& line : BoardMatchChecker::GetMatchData(trial).AllMatchedLines())
    HighlightLine(board, piece, line);
}

void DropPreview::HighlightFillerCells(const GameBoard& board, const std::string& booster,
                                       CellStateGrid& trial) {
  _fillerCells = _cellsUnderGamePiece;
  // With no line for this booster, only the cells under the piece are filled.
  const auto line = GetCoordinatesAffectedByLineBooster(trial, booster, _fillerCells.front()->Coordinates());
  for (const Vec2Int at : line.value_or(Line())) {
    trial[at]->AddLayerData(BoardItemData::SimulatedBlock());
    _fillerCells.emplace_back(board.Cell(at));
  }
  for (const auto& cell : _fillerCells) Highlight(*cell, {UnmatchedRegularBlock});
}

void DropPreview::HighlightLine(const GameBoard& board, const GamePiece& piece, const Line& line) {
  const auto& under = _cellsUnderGamePiece;
  const auto inLine = std::ranges::find_if(
      under, [&](const auto& cell) { return std::ranges::count(line, cell->Coordinates()); });
  const Vec2Int anchor = (inLine == under.end() ? under.front() : *inLine)->Coordinates();
  // Multiplying by this direction drops the part across the line. For a row from (0, 5) to (7, 5)
  // and an anchor at (2, 3), cell (6, 5) gives (1, 1) * (1, 0) = (1, 0), and cell (2, 5) gives (0,
  // 0), so it does not lean.
  const Vec2Int along = glm::sign(line.back() - line.front());

  for (const Vec2Int at : line) {
    const auto own = std::ranges::find(under, Handle(board.Cell(at)));
    if (own == under.end()) {
      Highlight(board.Cell(at), {MatchedRegularBlock, glm::sign(at - anchor) * along});
    } else if (auto* block =
                   dynamic_cast<IHighlightableBoardItem*>(piece.Blocks()[own - under.begin()].Get())) {
      block->ToggleHighlight({MatchedRegularBlock});
      _highlightedBlocks.emplace_back(block);
    }
  }
}

void DropPreview::Highlight(BoardCell& cell, const CellHighlightData& highlight) {
  cell.SetCellHighlight(highlight);
  if (!std::ranges::count(_highlightedCells, Handle(cell))) _highlightedCells.emplace_back(cell);
}

void DropPreview::Clear() {
  for (const auto& cell : _highlightedCells) cell->SetCellHighlight({});
  // A placed block may have been collected by now, so its handle is checked.
  for (const auto& block : _highlightedBlocks) {
    if (block) block->ToggleHighlight({});
  }
  *this = {};
}

}  // namespace Tamsel::Classic
