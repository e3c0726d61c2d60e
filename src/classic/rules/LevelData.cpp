/*
 * Builds a level from JSON through the base reader, whose callback adds the goals and the spawner
 * data, and gathers the texts of the shipped levels.
 */
#include "classic/rules/LevelData.h"

#include "board/level/LevelField.h"
#include "classic/rules/LevelValidation.h"
#include "platform/base/ResourceLoader.h"

namespace Tamsel::Classic {

LevelData LevelData::Parse(std::string_view json, const GamePieceShapes& shapes) {
  LevelData level;
  level.Read(json, [&](const LevelField& root) {
    level.LevelTarget = LevelTarget::Read(root["levelTarget"].Required());
    level.SpawnerData = SpawnerData::Read(root["spawnerData"].Required());
    // Must follow both reads, as it checks the goals, pieces and move limit stored by them.
    ValidateLevel(level, shapes);
  });
  return level;
}

std::vector<std::string> LevelData::ReadShippedTexts() {
  std::vector<std::string> texts;
  for (const auto& path : ResourceLoader::List("data/classic/levels"))
    texts.push_back(ResourceLoader::ReadText(path));
  return texts;
}

}  // namespace Tamsel::Classic
