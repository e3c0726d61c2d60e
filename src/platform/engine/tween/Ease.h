// The standard easing curves, and curves drawn through points.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/Geometry.h"

namespace Ostrel {

// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

inline constexpr float kDefaultOvershoot = 1.70158f;

/// Maps `t` from 0 to 1. `overshoot` matters to the back eases only.
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);

/// By the name of its enumerator, case aside.
std::optional<Ease> ParseEase(std::string_view name);

/// A smooth curve through keys of (time, value) in order of time; flat beyond its ends.
struct Curve {
  float operator()(float time) const;
  std::vector<Vec2> keys;
};

}  // namespace Ostrel
