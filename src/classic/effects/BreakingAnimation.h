// Gathers the bursts of the items that a pass breaks, and plays them together.
#pragma once

#include "classic/effects/EffectPlayer.h"

namespace Tamsel::Classic {

class BreakingAnimation : public EffectPlayer {
 public:
  struct ParticleData {
    /// The delay of the item's collection. The burst comes when the item has waited and pulsed.
    float Delay = 0;
    Vec2 StartPos{0};
    /// An event of the template classic/effects/Breaking, which holds every kind of burst.
    std::string Burst;
  };

  void AddBreakingData(ParticleData data) { _particleDataList.push_back(std::move(data)); }

  /// Plays what has been added since the last call.
  Task<> ShowBreakingVfx();

 private:
  Task<> Play(ParticleData data);

  std::vector<ParticleData> _particleDataList;
};

}  // namespace Tamsel::Classic
