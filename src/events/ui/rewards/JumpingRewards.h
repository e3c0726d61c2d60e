// After a level, the tokens that it earned hop onto their event's button, beside a rising "+N".
#pragma once

#include "platform/engine/effects/EffectGraph.h"
#include "platform/engine/tween/Tween.h"
#include "platform/engine/widgets/Label.h"

namespace Tamsel {

enum class JumpingRewardIcon { Hammer, Crown, Key };

class JumpingRewards : public Component {
 public:
  /// The tokens land where this node is, and `target` dips at each. `totalCount` includes the multiplier.
  /// Ends with the last landing.
  Task<> JumpTo(Node& target, int totalCount, int multiplier, JumpingRewardIcon jumpingRewardIcon);

 private:
  Tween PlaceToken(JumpingRewardIcon kind, Vec2 around, int turn);
  void PlayText(Vec2 position, int totalCount, int multiplier);
  void OnHit();

  Part<Node> _iconPref{this, "Token"};
  Part<Node> _doubleIcon{this, "Double"};
  Part<Label> _iconCountText{this, "Amount"};
  Part<EffectGraph> _particleEffect{this, "Burst"};
  Handle<Node> _target;
  Tween _hitAnim;
};

}  // namespace Tamsel
