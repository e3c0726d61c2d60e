// Chooses where to put a classic piece, looking one move ahead.
#pragma once

#include <optional>

#include "classic/rules/BoardMatchChecker.h"
#include "classic/rules/GamePieceShapeData.h"
#include "classic/rules/LevelTarget.h"
#include "platform/base/RandomSource.h"

namespace Tamsel::Classic {

/// It brings the lines that serve the open goals closer to clearing, and leaves no cell walled in.
class ClassicBot {
 public:
  ClassicBot(LevelTarget goals, uint64_t seed) : _goals(std::move(goals)), _random(seed) {}

  /// The best of `anchors` at which the shape fits; none when it fits at none.
  std::optional<Vec2Int> ChooseAnchor(const CellStateGrid& board, const GamePieceShapeData& shape,
                                      const std::vector<Vec2Int>& anchors);

 private:
  float Score(const CellStateGrid& board) const;
  float Score(const CellStateGrid& board, const Line& line) const;
  float WorthOfClearing(const CellStateGrid& board, Vec2Int cell) const;

  LevelTarget _goals;
  RandomSource _random;
};

}  // namespace Tamsel::Classic
