#include "classic/rules/GamePieceDifficulties.h"

#include "board/level/EnumNames.h"
#include "board/level/LevelField.h"
#include "classic/rules/DataAsset.h"
#include "platform/base/Json.h"

namespace Tamsel::Classic {
namespace {

DifficultyStruct ReadClass(const LevelField& field) {
  static constexpr std::array<std::string_view, 3> kNames{"Easy", "Medium", "Hard"};
  const auto difficulty = FindByName<Difficulty>(kNames, field["difficulty"].Text());
  if (!difficulty) field["difficulty"].Refuse("must be Easy, Medium or Hard");
  DifficultyStruct pieceClass{.Difficulty = *difficulty};
  for (const LevelField& count : field["blockCounts"].Items()) pieceClass.BlockCounts.push_back(count.Int());
  return pieceClass;
}

}  // namespace

GamePieceDifficulties GamePieceDifficulties::Load() {
  const Json asset = LoadDataAsset("GamePieceDifficulties");
  const LevelField root(asset);
  const LevelField cycle = root["pieceDifficultyIncrumentCycle"];
  if (cycle.Int() <= 0) cycle.Refuse("must be above 0");

  GamePieceDifficulties data{.PieceDifficultyIncrumentCycle = cycle.Int()};
  for (const LevelField& item : root["difficulties"].Required().Items())
    data.Difficulties.push_back(ReadClass(item));
  return data;
}

}  // namespace Tamsel::Classic
