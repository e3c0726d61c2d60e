/*
 * Reads the goals and the spawner from the root of the record, then validates the whole level.
 */
#include "board/level/LevelData.h"

#include "board/level/LevelField.h"
#include "board/level/LevelValidation.h"

namespace Tamsel {

LevelData LevelData::Parse(std::string_view json) {
  LevelData level;
  level.Read(json, [&](const LevelField& root) {
    level.LevelTarget = JellyLevelTarget::Read(root["jellyLevelTarget"].Required());
    level.SpawnerData = JellySpawnerData::Read(root["jellySpawnerData"].Required());
    // Comes last, because it holds the board and the spawner against the goals.
    ValidateLevel(level);
  });
  return level;
}

}  // namespace Tamsel
