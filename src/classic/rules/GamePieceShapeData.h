// The shapes of the classic pieces.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Geometry.h"

namespace Tamsel::Classic {

/// A block's offset from the bottom left corner of its shape, which is the anchor.
using Position = Vec2Int;

struct GamePieceShapeData {
  int Width() const;
  int Height() const;

  std::string Id;
  /// Never empty.
  std::vector<Position> TotalBlockPositions;
};

struct GamePieceShapes {
  /// Reads the asset "Blocks". Throws `DataError` when it is missing or wrong.
  static GamePieceShapes Load();

  const GamePieceShapeData* Find(std::string_view id) const;
  /// Throws `DataError` for an unknown id.
  const GamePieceShapeData& At(std::string_view id) const;

  /// In the order of the file.
  std::vector<GamePieceShapeData> All;
};

}  // namespace Tamsel::Classic
