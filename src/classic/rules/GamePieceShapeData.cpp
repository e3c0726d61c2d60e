/*
 * Turns the JSON asset of shapes into lists of block offsets and looks shapes up by id. Loading
 * refuses negative offsets and shapes without blocks, and the size methods rely on both: they take
 * the largest coordinate, which must exist and counts from 0.
 */
#include "classic/rules/GamePieceShapeData.h"

#include <algorithm>

#include "board/level/LevelField.h"
#include "classic/rules/DataAsset.h"
#include "platform/base/Errors.h"
#include "platform/base/Json.h"

namespace Tamsel::Classic {
namespace {

GamePieceShapeData ReadShape(const std::string& id, const LevelField& field) {
  GamePieceShapeData shape{.Id = id};
  for (const LevelField& block : field["totalBlockPositions"].Items()) {
    const Position position(block["x"].Int(), block["y"].Int());
    if (position.x < 0 || position.y < 0) block.Refuse("must not be negative");
    shape.TotalBlockPositions.push_back(position);
  }
  if (shape.TotalBlockPositions.empty()) field.Refuse("needs a block");
  return shape;
}

}  // namespace

int GamePieceShapeData::Width() const {
  // Blocks at x 0, 1 and 2 have the maximum 2 and so the width 3. An empty list would have no
  // maximum to take.
  return std::ranges::max(TotalBlockPositions, {}, [](Position block) { return block.x; }).x + 1;
}

int GamePieceShapeData::Height() const {
  return std::ranges::max(TotalBlockPositions, {}, [](Position block) { return block.y; }).y + 1;
}

GamePieceShapes GamePieceShapes::Load() {
  const Json asset = LoadDataAsset("Blocks");
  GamePieceShapes shapes;
  for (const auto& [id, shape] : LevelField(asset).Members()) shapes.All.push_back(ReadShape(id, shape));
  return shapes;
}

// The pointer leads into `All`, so it dangles once that list reallocates or is destroyed.
const GamePieceShapeData* GamePieceShapes::Find(std::string_view id) const {
  const auto shape = std::ranges::find(All, id, &GamePieceShapeData::Id);
  return shape == All.end() ? nullptr : &*shape;
}

const GamePieceShapeData& GamePieceShapes::At(std::string_view id) const {
  const GamePieceShapeData* shape = Find(id);
  if (!shape) throw DataError("There is no shape with the id " + std::string(id));
  return *shape;
}

}  // namespace Tamsel::Classic
