// A stage bar whose goal icon jumps for joy after each fill: the piggy bank's and the pass's.
#pragma once

#include "events/ui/bars/StageFillBar.h"

namespace Tamsel {

/// The template also needs an effect "MagicParticles".
class JumpingGoalBar : public StageFillBar {
 public:
  /// Starts the jump, and the particles with it.
  Sequence PiggyJumpSequence();

 protected:
  Task<> PlayFill(SubAchievementRecord stage, int64_t from, bool claimFollows) override;

 private:
  void ComeToRest();

  Part<EffectGraph> _magicParticles{this, "MagicParticles"};
  Sequence _jump;
};

}  // namespace Tamsel
