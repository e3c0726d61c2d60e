// The fireworks over an in-level screen when the level is won.
#pragma once

#include "platform/engine/effects/EffectGraph.h"
#include "platform/engine/effects/Rig.h"

namespace Tamsel {

/// On the template "play/GameEndAnimation", which both board modes use.
class GameEndAnimation : public Component {
 public:
  /// Ends as the star dust begins. A prewarm run is silent and behind everything; a cancelled one hides.
  Task<> ShowAnimation(CancellationToken canceller = {}, bool prewarm = false);
  void HideAnimation();

 protected:
  void Configure(const Attributes& attributes) override;
  void OnCreate() override;

 private:
  void PlayStarEnterSfx() const;

  Part<EffectGraph> _fireworks{this, "Fireworks"};
  Part<Rig> _animator{this, "Emblem"};
  int _afterParticleDelayMs = 0;
  bool _isPrewarm = false;
};

}  // namespace Tamsel
