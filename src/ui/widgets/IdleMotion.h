// Keeps a piece of decoration gently moving, as its template says.
#pragma once

#include "platform/engine/scene/Component.h"

namespace Ostrel {

/// `spin` is in degrees a second. `bob` (units), `sway` (degrees), `pulse` and `squash` (shares of the scale)
/// swing once in `period` seconds, starting at `phase` (0 to 1). It writes only the properties that it was
/// asked to move.
class IdleMotion : public Component {
 protected:
  void Configure(const Attributes& attributes) override;

 private:
  void OnStart() override;
  void OnUpdate() override;

  float _spin = 0, _bob = 0, _sway = 0, _pulse = 0, _squash = 0, _period = 0, _phase = 0;
  float _seconds = 0, _restRotation = 0;
  Vec2 _restPosition{0}, _restScale{1};
};

}  // namespace Ostrel
