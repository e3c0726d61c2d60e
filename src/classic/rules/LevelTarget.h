// The goals of a classic level, counted down as it is played.
#pragma once

#include "board/level/BaseLevelTarget.h"
#include "classic/rules/BoardItemData.h"

namespace Tamsel::Classic {

using Target = BaseTarget<BoardItemType>;

struct LevelTarget : BaseLevelTarget<BoardItemType> {
  using BaseLevelTarget::BaseLevelTarget;

  static LevelTarget Read(const LevelField& field) {
    return ReadTargets(field, ParseBoardItemType, "BoardItemLayerType");
  }
};

}  // namespace Tamsel::Classic
