// A still scene, for looking at a card of the classic mode's stack of pieces.
#pragma once

#include "classic/pieces/Spawner.h"
#include "harness/scenes/EffectScene.h"

namespace Tamsel {

class GameCardAnimTest : public EffectScene {
  Part<Classic::Spawner> _card{this};
};

}  // namespace Tamsel
