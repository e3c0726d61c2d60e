// A triangle or another convex polygon of a few corners, cut by straight lines across the axes, as a shape is
// cut to the rectangle that it may draw in.
#pragma once

#include <array>
#include <cstddef>
#include <utility>

#include "platform/base/Geometry.h"

namespace Ostrel {

/// A corner is any point with what it carries across the polygon. `Corners` names its type `Corner`, gives
/// its place with `PositionOf(corner)`, and the corner `t` of the way from one to another with
/// `Mix(from, to, t)`.
template <class Corners>
struct ConvexPolygon {
  using Corner = typename Corners::Corner;

  /// Room for a triangle that four lines have cut.
  std::array<Corner, 12> corners;
  size_t count = 0;

  void Add(const Corner& corner) {
    if (count < corners.size()) corners[count++] = corner;
  }

  /// The part that lies on `side` (1 or -1) of `limit` on an axis.
  ConvexPolygon Cut(int axis, float limit, float side) const {
    ConvexPolygon kept;
    const auto depth = [&](const Corner& corner) {
      return (Corners::PositionOf(corner)[axis] - limit) * side;
    };
    for (size_t i = 0; i < count; ++i) {
      const Corner &from = corners[i], &to = corners[(i + 1) % count];
      if (depth(from) >= 0) kept.Add(from);
      if (depth(from) * depth(to) >= 0) continue;
      // Taken from the same end whichever way the edge is walked, so that two triangles that shared an edge
      // still meet along it.
      const Vec2 start = Corners::PositionOf(from), end = Corners::PositionOf(to);
      const bool turned = std::pair(end.x, end.y) < std::pair(start.x, start.y);
      const Corner &low = turned ? to : from, &high = turned ? from : to;
      kept.Add(Corners::Mix(low, high, depth(low) / (depth(low) - depth(high))));
    }
    return kept;
  }

  /// The part within `rect`.
  ConvexPolygon Within(const Rect& rect) const {
    ConvexPolygon kept = *this;
    for (const int axis : {0, 1}) kept = kept.Cut(axis, rect.min[axis], 1).Cut(axis, rect.max[axis], -1);
    return kept;
  }
};

}  // namespace Ostrel
