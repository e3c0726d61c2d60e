// The goals of a jelly level.
#pragma once

#include "board/level/BaseLevelTarget.h"
#include "board/level/JellyTargetTypes.h"

namespace Tamsel {

using JellyTarget = BaseTarget<JellyTargetTypes>;

// Binds the shared goal logic to the jelly kinds; Read supplies the parser and the enumeration's
// name that error messages show.
struct JellyLevelTarget : BaseLevelTarget<JellyTargetTypes> {
  using BaseLevelTarget::BaseLevelTarget;

  static JellyLevelTarget Read(const LevelField& field) {
    return ReadTargets(field, ParseJellyTargetType, "JellyBoardItemLayerTypes");
  }
};

}  // namespace Tamsel
