// Tests of whether one node's rectangle shows inside another's.
// Kept with the rest of the UI framework, though no screen includes it.
#pragma once

#include "platform/engine/scene/Node.h"

namespace Ostrel::RendererExtensions {

inline int CountCornersVisibleFrom(const Node& node, const Node& visibleInside) {
  const Rect window = visibleInside.WorldRect();
  int count = 0;
  for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
    count += window.Contains(node.ToWorld(node.LocalRect().At(corner)));
  }
  return count;
}

inline bool IsFullyInside(const Node& node, const Node& window) {
  return CountCornersVisibleFrom(node, window) == 4;
}
inline bool IsPartlyInside(const Node& node, const Node& window) {
  return CountCornersVisibleFrom(node, window) > 0;
}

}  // namespace Ostrel::RendererExtensions
