/*
 * Copies the scripted pieces, the weighted pool, the star chance and the move limit out of the
 * level's JSON. Ids and weights are stored as they come; `ValidateLevel` checks them once the
 * whole level is read.
 */
#include "classic/rules/SpawnerData.h"

#include "board/level/LevelField.h"

namespace Tamsel::Classic {

SpawnerData SpawnerData::Read(const LevelField& field) {
  SpawnerData data;
  for (const LevelField& piece : field["spawnerSequence"].Items())
    data.SpawnerSequence.push_back({piece["id"].Text(), piece["content"].Texts()});
  for (const auto& [id, weight] : field["spawnerPiecesProbability"].Required().Members())
    data.SpawnerPiecesProbabilities.push_back({id, weight.Int()});
  data.StarProbability = field["starProbability"].Float();
  data.MoveLimit = data.MovesLeft = field["moveLimit"].Int();
  return data;
}

}  // namespace Tamsel::Classic
