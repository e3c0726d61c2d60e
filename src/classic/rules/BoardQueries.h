// Questions about the shape and the contents of a classic board.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "classic/rules/BoardCellState.h"
#include "classic/rules/GamePieceShapeData.h"

namespace Tamsel::Classic {

/// The cells that a piece covers with its anchor on `anchor`, in the order of its blocks; none unless they
/// are all placeable.
std::optional<std::vector<Vec2Int>> GetFootprint(const CellStateGrid& board, const GamePieceShapeData& shape,
                                                 Vec2Int anchor);

bool FitsAnywhere(const CellStateGrid& board, const GamePieceShapeData& shape);

/// Row by row from the bottom.
std::vector<Vec2Int> GetPlaceableCells(const CellStateGrid& board);

/// The placeable cells in the row or column that a line filler on `cell` fills; none for any other booster.
std::optional<std::vector<Vec2Int>> GetCoordinatesAffectedByLineBooster(const CellStateGrid& board,
                                                                        std::string_view booster,
                                                                        Vec2Int cell);

/// Where the duck in `cell` comes to rest, falling past holes; none when it cannot fall.
std::optional<Vec2Int> GetDuckLanding(const CellStateGrid& board, Vec2Int cell);

/// One piece of the outline, outside the cell that it belongs to.
struct BorderPiece {
  enum class Shape { Side, OuterCorner, InnerCorner };

  Shape shape;
  /// Counter-clockwise from the right side, or from the top right corner.
  int quarterTurns;

  bool operator==(const BorderPiece&) const = default;
};

/// The pieces that `cell` adds to the outline around the board and its holes.
std::vector<BorderPiece> GetBorderPieces(const CellStateGrid& board, Vec2Int cell);

}  // namespace Tamsel::Classic
