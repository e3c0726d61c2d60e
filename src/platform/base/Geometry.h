// Points, rectangles, flat transforms and colours. In the game's space x points right and y up.
#pragma once

#include <cmath>
#include <functional>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <iterator>
#include <numbers>

#include "platform/base/Namespaces.h"

namespace Ostrel {

using Vec2 = glm::vec2;
using Vec2Int = glm::ivec2;

inline constexpr float kPi = std::numbers::pi_v<float>;
constexpr float ToRadians(float degrees) { return degrees * kPi / 180; }
constexpr float ToDegrees(float radians) { return radians * 180 / kPi; }

/// The unit vector along `v`, or zero when `v` is next to nothing.
inline Vec2 Normalized(Vec2 v) { return glm::length(v) > 1e-5f ? glm::normalize(v) : Vec2(0); }

struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }
  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.f; }
  /// The point at `fraction` of the way from the bottom left corner to the top right.
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  bool Overlaps(const Rect& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
  bool Encloses(const Rect& o) const {
    return min.x <= o.min.x && min.y <= o.min.y && o.max.x <= max.x && o.max.y <= max.y;
  }
  float Area() const { return Size().x * Size().y; }
  Rect Intersection(const Rect& o) const {
    const Vec2 low = glm::max(min, o.min);
    return {low, glm::max(low, glm::min(max, o.max))};
  }
  /// The least rectangle around both.
  Rect Union(const Rect& o) const { return {glm::min(min, o.min), glm::max(max, o.max)}; }
  bool operator==(const Rect&) const = default;
};

/// The least rectangle around the point that `place` gives for each of `items`, of which there is at least
/// one.
template <class Items, class Place>
Rect BoundsOf(const Items& items, Place place) {
  const Vec2 first = std::invoke(place, *std::begin(items));
  Rect bounds{first, first};
  for (const auto& item : items) {
    const Vec2 at = std::invoke(place, item);
    bounds = {glm::min(bounds.min, at), glm::max(bounds.max, at)};
  }
  return bounds;
}

struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const Insets&) const = default;
};

/// An affine map of the plane: the images of the two axes and of the origin.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{0};

  /// Scales, then turns counter-clockwise, then moves.
  static Transform From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(ToRadians(degrees)), sin = std::sin(ToRadians(degrees));
    return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
  }

  Vec2 ApplyToVector(Vec2 v) const { return {xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y}; }
  Vec2 Apply(Vec2 p) const {
    return {xAxis.x * p.x + yAxis.x * p.y + origin.x, xAxis.y * p.x + yAxis.y * p.y + origin.y};
  }
  /// The smallest upright rectangle around the image of `rect`.
  Rect Apply(const Rect& rect) const {
    const Vec2 size = rect.Size();
    return Rect::Around(Apply(rect.Center()), glm::abs(xAxis * size.x) + glm::abs(yAxis * size.y));
  }
  Transform operator*(const Transform& inner) const {
    return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
  }

  float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  /// A map that flattens the plane has no inverse; it is then only moved back.
  Transform Inverse() const {
    const float determinant = Determinant();
    if (std::abs(determinant) < 1e-12f) return {.origin = -origin};
    Transform inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
  }
  Vec2 Scale() const { return {glm::length(xAxis), glm::length(yAxis)}; }
};

/// Channels from 0 to 1; alpha is not premultiplied.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color FromRgb(unsigned rgb, float alpha = 1) {
    return {static_cast<float>(rgb >> 16 & 255) / 255, static_cast<float>(rgb >> 8 & 255) / 255,
            static_cast<float>(rgb & 255) / 255, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

inline float Lerp(float from, float to, float t) { return from + (to - from) * t; }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
inline Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace Ostrel
