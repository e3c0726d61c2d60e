/*
 * Eases progress, finds an ease by its name, and evaluates curves through keys. `Evaluate` and
 * `ParseEase` both count through one table of families times three forms, so the order of
 * `kFamilies` and `kForms` must match that of the `Ease` enumerators after `Linear`. `Curve` needs
 * no table and works from its own keys.
 */
#include "platform/engine/tween/Ease.h"

#include <algorithm>
#include <array>
#include <glm/gtx/easing.hpp>
#include <string>

#include "platform/base/Strings.h"

namespace Ostrel {

namespace {
/// Each family is given by its "in" form; the other two are mirror images of that.
struct Family {
  const char* name;
  float (*in)(float t, float overshoot);
};

constexpr std::array<Family, 10> kFamilies = {{
    {"Sine", [](float t, float) { return glm::sineEaseIn(t); }},
    {"Quad", [](float t, float) { return glm::quadraticEaseIn(t); }},
    {"Cubic", [](float t, float) { return glm::cubicEaseIn(t); }},
    {"Quart", [](float t, float) { return glm::quarticEaseIn(t); }},
    {"Quint", [](float t, float) { return glm::quinticEaseIn(t); }},
    {"Expo", [](float t, float) { return glm::exponentialEaseIn(t); }},
    {"Circ", [](float t, float) { return glm::circularEaseIn(t); }},
    {"Elastic", [](float t, float) { return glm::elasticEaseIn(t); }},
    {"Back", [](float t, float overshoot) { return glm::backEaseIn(t, overshoot); }},
    {"Bounce", [](float t, float) { return glm::bounceEaseIn(t); }},
}};
constexpr std::array<const char*, 3> kForms = {"In", "Out", "InOut"};
}  // namespace

float Evaluate(Ease ease, float t, float overshoot) {
  t = std::clamp(t, 0.f, 1.f);
  if (ease == Ease::Linear || t == 0 || t == 1) return t;
  // `OutCubic` is 8, so the index is 7: family 7 / 3 = 2 is Cubic and form 7 % 3 = 1 is Out.
  const size_t index = static_cast<size_t>(ease) - 1;
  const auto in = kFamilies.at(index / kForms.size()).in;
  switch (index % kForms.size()) {
    case 0:
      return in(t, overshoot);
    case 1:
      return 1 - in(1 - t, overshoot);
    default:
      // Two half-size copies that meet at 0.5: in-out quad gives 0.125 at 0.25 and 0.875 at 0.75.
      return t < 0.5f ? in(2 * t, overshoot) / 2 : 1 - in(2 - 2 * t, overshoot) / 2;
  }
}

std::optional<Ease> ParseEase(std::string_view name) {
  if (EqualsIgnoreCase(name, "Linear")) return Ease::Linear;
  int index = 0;
  for (const Family& family : kFamilies) {
    for (const std::string form : kForms) {
      ++index;
      if (EqualsIgnoreCase(name, form + family.name)) return static_cast<Ease>(index);
    }
  }
  return std::nullopt;
}

float Curve::operator()(float time) const {
  if (keys.empty()) return time;
  if (time <= keys.front().x) return keys.front().y;
  if (time >= keys.back().x) return keys.back().y;
  // The checks above leave a time strictly between the end keys, so `next` is at least 1 and the
  // segment before it is wider than zero.
  const size_t next = std::ranges::find_if(keys, [=](Vec2 key) { return key.x > time; }) - keys.begin();
  const auto slopeAt = [this](size_t i) {
    const Vec2 span = keys[std::min(i + 1, keys.size() - 1)] - keys[i > 0 ? i - 1 : 0];
    return span.y / span.x;
  };
  const Vec2 span = keys[next] - keys[next - 1];
  const float t = (time - keys[next - 1].x) / span.x;
  // A cubic Hermite segment. Keys (0, 0), (1, 1), (2, 0) give the first segment the end slopes 1
  // and 0, so time 0.5 yields 0.5 + 0.125 = 0.625.
  return keys[next - 1].y + span.y * t * t * (3 - 2 * t) +
         span.x * t * (1 - t) * (slopeAt(next - 1) * (1 - t) - slopeAt(next) * t);
}

}  // namespace Ostrel
