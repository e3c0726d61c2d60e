// A star that flies for a second to a point, where its owner then lets it burst.
#pragma once

#include "platform/engine/effects/EffectGraph.h"

namespace Tamsel {

class StarFlare : public Component {
 public:
  /// `target` is in the world.
  void Launch(Vec2 target) {
    _flight->SetVector("Target", _flight->GetNode().ToLocal(target));
    _flight->SendEvent("ShowFlare");
    _impact->GetNode().SetWorldPosition(target);
  }
  void Burst() { _impact->SendEvent("BurstParticles"); }

 private:
  Part<EffectGraph> _flight{this, "Flight"};
  Part<EffectGraph> _impact{this, "Impact"};
};

}  // namespace Tamsel
