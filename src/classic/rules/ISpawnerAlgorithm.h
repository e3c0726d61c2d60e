// Decides which pieces a classic level hands out.
#pragma once

#include <functional>

#include "classic/rules/GamePieceShapeData.h"
#include "classic/rules/SpawnerData.h"

namespace Tamsel::Classic {

/// Whether the shape fits somewhere on the board as it is now.
using FitTest = std::function<bool(const GamePieceShapeData&)>;

struct GeneratedPiece {
  GamePieceShapeData Shape;
  /// One cell text for each block.
  std::vector<std::string> Content;
};

inline constexpr char kBlockCellText[] = ",block,,";
inline constexpr char kStarCellText[] = ",star,,";

class ISpawnerAlgorithm {
 public:
  virtual ~ISpawnerAlgorithm() = default;

  /// `index` counts the level's pieces from 0.
  virtual GeneratedPiece GeneratePiece(int index) = 0;
};

}  // namespace Tamsel::Classic
