// The classic board on the screen: its cells, its frame and the items that lie on it.
#pragma once

#include "classic/board/BoardCell.h"
#include "classic/rules/GamePieceShapeData.h"
#include "classic/rules/LevelTarget.h"
#include "classic/rules/StarTargetWeights.h"
#include "ui/screens/IScreen.h"

namespace Tamsel::Classic {

/// On the root of the template classic/GameBoard, whose rectangle has room for nine by nine cells.
class GameBoard : public Component, public IScreenComponentAnimator {
 public:
  using Cells = BoardItem::Cells;

  /// `goals` are the ones that the level counts down; stars are steered toward those that are still open.
  /// Throws when a cell text is malformed.
  void Initialize(const Grid<std::string>& cellTexts, LevelDifficulty difficulty,
                  std::shared_ptr<const LevelTarget> goals);
  /// Places the items anew on the same cells.
  void ResetBoard(const Grid<std::string>& cellTexts, std::shared_ptr<const LevelTarget> goals);
  /// Destroys the cells and the items. A move that is still settling ends in a cancellation.
  void ClearBoard();
  bool IsInitialized() const { return _isInitialized; }

  Task<> EnterScreen(bool animate) override;
  Task<> LeaveScreen(bool animate) override;

  Vec2Int BoardSize() const { return _boardCells.Size(); }
  /// The side of a cell.
  float CellDimension() const;
  const Grid<Handle<BoardCell>>& BoardCells() const { return _boardCells; }
  BoardCell& Cell(Vec2Int coordinates) const { return *_boardCells[coordinates]; }
  bool IsCoordinatesInsideBoardCells(Vec2Int coordinates) const { return _boardCells.Contains(coordinates); }
  /// A copy, for the rules to read and for the caller to change.
  CellStateGrid BoardCellsState() const;

  /// Makes the blocks of pieces too, and tells of every collected item.
  const BoardItemFactory& Items() const { return _items; }
  /// Each once, column by column.
  std::vector<Handle<BoardItem>> PlacedBoardItems() const;
  /// The uncovered ones, row by row.
  std::vector<Handle<BoardItem>> GetRemainingRegularBlocksOnBoard() const;

  /// The cell or hole at a world position, or null.
  BoardCell* GetUnderlyingBoardCell(Vec2 worldPosition) const;
  /// The cells that the shape covers with its anchor at a world position, in the order of its blocks; empty
  /// when it does not fit there.
  Cells GetUnderlyingBoardCells(const GamePieceShapeData& shape, Vec2 anchorWorldPosition) const;
  bool IsGamePiecePlaceable(const GamePieceShapeData& shape) const;
  /// From `start` itself to the board's edge, holes included.
  Cells GetAllCellsInfrontOfACoordinate(Vec2Int start, Vec2Int direction) const;

  std::vector<Vec2Int> GetPositionsForStarBlocks(CellStateGrid states, int count) const;
  std::vector<Vec2Int> GetPositionsForRandomBlockPlacement(int count) const;

  /// At the end of `Initialize` and of `ResetBoard`.
  Event<> OnGameBoardInitialized;
  /// Just before the items are destroyed.
  Event<> OnClearing;

 private:
  void CreateCells(const Grid<std::string>& cellTexts, LevelDifficulty difficulty);
  void CreateBorders(LevelDifficulty difficulty);
  void HandlePlacingBoardItems(const Grid<std::string>& cellTexts);
  void ClearPlacedBoardItems();
  Task<> Slide(float fromX, float toX, bool animate);

  Part<Node> _slider{this, "Slider"};
  Part<Node> _borders{this, "Borders"};
  Part<Node> _cellsHolder{this, "Cells"};
  Part<Node> _placedBoardItemsHolder{this, "Items"};

  Grid<Handle<BoardCell>> _boardCells;
  BoardItemFactory _items;
  StarTargetWeights _starTargetWeights;
  std::shared_ptr<const LevelTarget> _goals;
  bool _isInitialized = false;
};

}  // namespace Tamsel::Classic
