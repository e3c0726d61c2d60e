// The pieces and the moves of a level.
#pragma once

#include <string>
#include <vector>

#include "board/level/JellyBlockTypes.h"
#include "board/level/Weighted.h"

namespace Tamsel {

class LevelField;

/// The colour slot of each quadrant, by shape id. Equal slots share a colour; slots count up from 0.
inline constexpr std::array<std::array<int, 4>, 8> kPieceShapes{{
    {0, 0, 0, 0},
    {0, 0, 1, 1},
    {0, 1, 0, 1},
    {0, 1, 2, 2},
    {0, 0, 1, 2},
    {0, 1, 0, 2},
    {0, 1, 2, 1},
    {0, 1, 2, 3},
}};

/// How many different colours a piece of that shape has.
int ColorsNeededBy(int shapeId);

struct JellySpawnerData {
  /// Also sets `MovesLeft` to the limit.
  static JellySpawnerData Read(const LevelField& field);

  /// The first pieces of the level, as cell texts.
  std::vector<std::string> SpawnerSequence;
  /// Both lists are in the order of the file, on which the draws depend.
  std::vector<Weighted<int>> SpawnerShapesProbabilities;
  std::vector<Weighted<JellyBlockTypes>> ColorProbabilities;
  int MoveLimit = 0;
  int MovesLeft = 0;
};

}  // namespace Tamsel
