/*
 * Loads the weights from a JSON asset and looks them up by item kind. The single numbers are read
 * first, then the table by kind, which refuses names that are no kind.
 */
#include "classic/rules/StarTargetWeights.h"

#include "board/level/LevelField.h"
#include "classic/rules/DataAsset.h"
#include "platform/base/Json.h"

namespace Tamsel::Classic {

StarTargetWeights StarTargetWeights::Load() {
  const Json asset = LoadDataAsset("StarTargetWeights");
  const LevelField root(asset);
  StarTargetWeights weights{.DefaultTargetWeight = root["defaultTargetWeight"].Int(),
                            .MatchableScore = root["matchableScore"].Int(),
                            .StarBlockWeight = root["starBlockWeight"].Int(),
                            .PlaceableCellsWeight = root["placeableCellsWeight"].Int(),
                            .PotentialMatchWeight = root["potentialMatchWeight"].Int()};
  for (const auto& [name, weight] : root["targetWeights"].Members()) {
    const auto type = ParseBoardItemType(name);
    if (!type) weight.Refuse("names no item kind");
    // `emplace` keeps the earlier entry and reports false, so a repeated kind is an error and does
    // not silently replace a weight.
    if (!weights.TargetWeights.emplace(*type, weight.Int()).second) weight.Refuse("is listed twice");
  }
  return weights;
}

// A listed weight of 0 is returned as 0; the default serves only kinds without an entry.
int StarTargetWeights::WeightOf(BoardItemType type) const {
  const auto weight = TargetWeights.find(type);
  return weight == TargetWeights.end() ? DefaultTargetWeight : weight->second;
}

}  // namespace Tamsel::Classic
