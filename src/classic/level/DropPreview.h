// Shows where the held piece would land, what a filler would fill and which lines would clear.
#pragma once

#include "classic/board/GameBoard.h"
#include "classic/pieces/GamePiece.h"
#include "classic/rules/BoardMatchChecker.h"

namespace Tamsel::Classic {

class DropPreview {
 public:
  /// Follows the piece to where it is now.
  void Show(const GameBoard& board, const GamePiece& piece);
  void Clear();

  /// In the order of the piece's blocks; empty when it does not fit where it is.
  const GameBoard::Cells& CellsUnderGamePiece() const { return _cellsUnderGamePiece; }
  /// The cell under a filler, and then the others that it fills.
  const GameBoard::Cells& FillerCells() const { return _fillerCells; }

 private:
  void HighlightFillerCells(const GameBoard& board, const std::string& booster, CellStateGrid& trial);
  void HighlightLine(const GameBoard& board, const GamePiece& piece, const Line& line);
  void Highlight(BoardCell& cell, const CellHighlightData& highlight);

  GameBoard::Cells _cellsUnderGamePiece, _fillerCells, _highlightedCells;
  std::vector<Handle<IHighlightableBoardItem>> _highlightedBlocks;
};

}  // namespace Tamsel::Classic
