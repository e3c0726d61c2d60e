// The base of the home screen's widgets and event bars: whatever a reward's icon can fly to.
#pragma once

#include "platform/engine/effects/EffectGraph.h"

namespace Tamsel {

class AbstractHomeScreenUiElement : public Component {
 public:
  /// The reaction to an icon that has landed. Flights do not wait for it.
  virtual Task<> PopAnimation() = 0;
  /// Where an icon lands, in the world. Flights read it at every step.
  virtual Vec2 GetIconPosition() const = 0;
  /// The scale that an icon has when it lands.
  virtual float GetIconEndSize() const { return 1; }

 protected:
  /// The pop of a counter: a puff of particles and a dip in size. It ends, after `atLowest`, as the widget
  /// starts to spring back.
  Task<> Pop(std::function<void()> atLowest = {});
  void PlayHitParticles();

  Part<EffectGraph> _hitParticles{this, "HitParticles", Need::Optional};
};

/// Shrinks `node` from its full size to `scale` and lets it spring back; the task ends at the turn.
Task<> DipScale(Node& node, float scale, std::function<void()> atLowest);

}  // namespace Tamsel
