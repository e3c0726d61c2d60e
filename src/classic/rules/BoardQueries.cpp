/*
 * Answers read-only questions about a board for placing pieces, filling lines, dropping ducks and
 * drawing the outline. Placing and filling rest on the local `IsPlaceable`, which refuses holes
 * and places outside the board. The outline asks `StateAt` directly, and there too a hole and the
 * outside count alike.
 */
#include "classic/rules/BoardQueries.h"

#include "core/Constants.h"

namespace Tamsel::Classic {
namespace {

bool IsPlaceable(const CellStateGrid& board, Vec2Int cell) {
  const BoardCellState* state = StateAt(board, cell);
  return state && state->IsPlaceable();
}

}  // namespace

std::optional<std::vector<Vec2Int>> GetFootprint(const CellStateGrid& board, const GamePieceShapeData& shape,
                                                 Vec2Int anchor) {
  std::vector<Vec2Int> cells;
  for (const Position offset : shape.TotalBlockPositions) {
    // Only the offset cells are tested, so the anchor itself may be a hole if no block lies on it.
    if (!IsPlaceable(board, anchor + offset)) return std::nullopt;
    cells.push_back(anchor + offset);
  }
  return cells;
}

bool FitsAnywhere(const CellStateGrid& board, const GamePieceShapeData& shape) {
  for (const Vec2Int anchor : board.Coordinates()) {
    if (GetFootprint(board, shape, anchor)) return true;
  }
  return false;
}

std::vector<Vec2Int> GetPlaceableCells(const CellStateGrid& board) {
  std::vector<Vec2Int> cells;
  for (const Vec2Int cell : board.Coordinates()) {
    if (IsPlaceable(board, cell)) cells.push_back(cell);
  }
  return cells;
}

std::optional<std::vector<Vec2Int>> GetCoordinatesAffectedByLineBooster(const CellStateGrid& board,
                                                                        std::string_view booster,
                                                                        Vec2Int cell) {
  const bool fillsRow = booster == Constants::FILL_ROW_POWERUP;
  if (!fillsRow && booster != Constants::FILL_COLUMN_POWERUP) return std::nullopt;
  std::vector<Vec2Int> cells = GetPlaceableCells(board);
  // Holes do not end the fill: it takes the placeable cells along the whole row or column.
  std::erase_if(cells, [&](Vec2Int other) { return fillsRow ? other.y != cell.y : other.x != cell.x; });
  return cells;
}

std::optional<Vec2Int> GetDuckLanding(const CellStateGrid& board, Vec2Int cell) {
  std::optional<Vec2Int> landing;
  for (Vec2Int below(cell.x, cell.y - 1); below.y >= 0; --below.y) {
    if (!board[below]) continue;
    // From y 5, with 4 placeable, 3 a hole, 2 placeable and 1 holding a Box, the duck lands on 2.
    // Grass does not stop it, since such a cell is still placeable.
    if (!board[below]->IsPlaceable()) break;
    landing = below;
  }
  return landing;
}

std::vector<BorderPiece> GetBorderPieces(const CellStateGrid& board, Vec2Int cell) {
  using enum BorderPiece::Shape;
  if (!StateAt(board, cell)) return {};
  const auto isOpen = [&](Vec2Int offset) { return !StateAt(board, cell + offset); };

  std::vector<BorderPiece> pieces;
  Vec2Int side(1, 0);
  for (int turns = 0; turns < 4; ++turns) {
    // A quarter turn counter-clockwise: (1, 0), (0, 1), (-1, 0), (0, -1).
    const Vec2Int nextSide(-side.y, side.x);
    if (isOpen(side)) pieces.push_back({Side, turns});
    // A corner needs both adjoining sides alike. A lone cell gives four sides and four outer
    // corners; a cell whose only gap is at the top right gives one inner corner.
    if (isOpen(side + nextSide)) {
      if (isOpen(side) && isOpen(nextSide)) pieces.push_back({OuterCorner, turns});
      if (!isOpen(side) && !isOpen(nextSide)) pieces.push_back({InnerCorner, turns});
    }
    side = nextSide;
  }
  return pieces;
}

}  // namespace Tamsel::Classic
