/*
 * Reads the piece classes from a JSON asset and checks them on the way. `Load` opens the asset and
 * passes its root to `Read`, which hands each entry to `ReadClass` and keeps the results in file
 * order. Problems are reported through `Refuse` on the field concerned.
 */
#include "classic/rules/GamePieceDifficulties.h"

#include <algorithm>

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
  // Dereferencing `difficulty` here relies on `Refuse` not returning.
  DifficultyStruct pieceClass{.Difficulty = *difficulty};
  for (const LevelField& count : field["blockCounts"].Items()) pieceClass.BlockCounts.push_back(count.Int());
  return pieceClass;
}

}  // namespace

GamePieceDifficulties GamePieceDifficulties::Load() {
  const Json asset = LoadDataAsset("GamePieceDifficulties");
  return Read(LevelField(asset));
}

GamePieceDifficulties GamePieceDifficulties::Read(const LevelField& root) {
  const LevelField cycle = root["pieceDifficultyIncrumentCycle"];
  if (cycle.Int() <= 0) cycle.Refuse("must be above 0");

  GamePieceDifficulties data{.PieceDifficultyIncrumentCycle = cycle.Int()};
  const LevelField classes = root["difficulties"].Required();
  for (const LevelField& item : classes.Items()) {
    const DifficultyStruct pieceClass = ReadClass(item);
    // A class may appear only once: Easy, Hard, Easy is refused at the third entry. Leaving
    // classes out is accepted as long as one remains.
    if (std::ranges::find(data.Difficulties, pieceClass.Difficulty, &DifficultyStruct::Difficulty) !=
        data.Difficulties.end())
      item["difficulty"].Refuse("names a class twice");
    data.Difficulties.push_back(pieceClass);
  }
  if (data.Difficulties.empty()) classes.Refuse("needs a class");
  return data;
}

}  // namespace Tamsel::Classic
