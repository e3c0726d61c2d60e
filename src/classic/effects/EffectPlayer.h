// The base of the components that put the classic board's effects on the screen.
#pragma once

#include "platform/engine/scene/Component.h"

namespace Tamsel::Classic {

/// The length in which the speeds and distances of the effects are given: a tenth of the canvas's height.
inline constexpr float kWorldUnit = 192;

class EffectPlayer : public Component {
 public:
  /// While it is on, new effects are drawn behind the screens.
  void ToggleWarmupMode(bool toggle) { _isWarmingUp = toggle; }

 protected:
  /// Builds the template classic/effects/`name` at a world position.
  Node& Spawn(std::string_view name, Vec2 position) const;

 private:
  bool _isWarmingUp = false;
};

}  // namespace Tamsel::Classic
