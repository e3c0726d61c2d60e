// Flies a streak star onto the play button.
#pragma once

#include "harness/scenes/EffectScene.h"
#include "home/widgets/StarFlare.h"
#include "platform/engine/effects/Rig.h"

namespace Tamsel {

class SupernovaMainmenuHit : public EffectScene {
  void OnCreate() override;
  Task<> Hit();

  Part<StarFlare> _supernovaEffect{this};
  Part<Rig> _playButtonAnimator{this};
  Part<Node> _stars{this, "Stars"};
};

}  // namespace Tamsel
