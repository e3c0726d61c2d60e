/*
 * Reads what a level says about spawning pieces: a fixed sequence, weights for shapes and colours,
 * and the move limit.
 */
#include "board/level/JellySpawnerData.h"

#include <algorithm>

#include "board/level/LevelField.h"

namespace Tamsel {

// Shapes number their colours from 0, so one whose highest number is 2 needs 3 colours.
int ColorsNeededBy(int shapeId) { return std::ranges::max(kPieceShapes.at(shapeId)) + 1; }

JellySpawnerData JellySpawnerData::Read(const LevelField& field) {
  JellySpawnerData data;
  data.SpawnerSequence = field["spawnerSequence"].Texts();
  for (const auto& [key, weight] : field["spawnerShapesProbability"].Required().Members()) {
    const auto id = ParseNumber<size_t>(key);
    if (!id || *id >= kPieceShapes.size()) weight.Refuse("is no shape id from 0 to 7");
    data.SpawnerShapesProbabilities.push_back({static_cast<int>(*id), weight.Int()});
  }
  for (const auto& [key, weight] : field["colorProbability"].Required().Members()) {
    // Keys may be names in any letter case or numbers: "blue" and "2" both give Blue.
    const auto color = ParseJellyBlockType(key);
    if (!color) weight.Refuse("[SmartSpawner]: couldnt cast " + key + " to jelly block type.");
    data.ColorProbabilities.push_back({*color, weight.Int()});
  }
  // A level starts with all its moves left.
  data.MoveLimit = data.MovesLeft = field["moveLimit"].Int();
  return data;
}

}  // namespace Tamsel
