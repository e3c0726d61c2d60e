#include "platform/engine/graphics/Damage.h"

#include <algorithm>
#include <numeric>

namespace Ostrel {

namespace {
/// Each area costs a pass over the shapes that lie in it.
constexpr size_t kMostAreas = 4;
/// Past this many changed shapes, one area around them all is cheaper to find and as cheap to draw.
constexpr size_t kMostShapesApart = 32;
/// Drawing a little more than most of the view costs less than sorting out what to leave.
constexpr float kMostViewShare = 0.6f;

/// What joining two areas adds to the pixels drawn; below zero when they overlap.
float Growth(const Rect& a, const Rect& b) { return a.Union(b).Area() - a.Area() - b.Area(); }

/// Joins areas that overlap, and the nearest ones while there are too many.
void Join(std::vector<Rect>& areas) {
  while (areas.size() > 1) {
    size_t first = 0, second = 1;
    for (size_t i = 0; i < areas.size(); ++i) {
      for (size_t j = i + 1; j < areas.size(); ++j) {
        if (Growth(areas[i], areas[j]) < Growth(areas[first], areas[second])) first = i, second = j;
      }
    }
    if (areas.size() <= kMostAreas && !areas[first].Overlaps(areas[second])) return;
    areas[first] = areas[first].Union(areas[second]);
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(second));
  }
}

/// The shapes of each list that have no look-alike in the other: those at the same place in both when the
/// lists are as long, and otherwise those between the two ends that they share.
std::vector<Rect> ChangedShapes(const DrawList& before, const DrawList& after) {
  const size_t oldCount = before.Shapes().size(), newCount = after.Shapes().size();
  std::vector<Rect> changed;
  const auto add = [&](const DrawList& list, size_t shape) {
    changed.push_back(list.Shapes()[shape].bounds);
  };
  if (oldCount == newCount) {
    for (size_t i = 0; i < newCount; ++i) {
      if (before.ShapeLooksLike(i, after, i)) continue;
      add(before, i);
      add(after, i);
    }
    return changed;
  }
  const size_t shorter = std::min(oldCount, newCount);
  size_t front = 0, back = 0;
  while (front < shorter && before.ShapeLooksLike(front, after, front)) ++front;
  while (back < shorter - front && before.ShapeLooksLike(oldCount - 1 - back, after, newCount - 1 - back))
    ++back;
  for (size_t i = front; i < oldCount - back; ++i) add(before, i);
  for (size_t i = front; i < newCount - back; ++i) add(after, i);
  return changed;
}
}  // namespace

std::vector<Rect> ChangedAreas(const DrawList& before, const DrawList& after, const Rect& view,
                               float margin) {
  std::vector<Rect> areas;
  for (const Rect& shape : ChangedShapes(before, after)) {
    const Rect seen = Rect{shape.min - margin, shape.max + margin}.Intersection(view);
    if (seen.Area() > 0) areas.push_back(seen);
  }
  if (areas.size() > kMostShapesApart) {
    areas = {std::accumulate(areas.begin(), areas.end(), areas.front(),
                             [](const Rect& all, const Rect& area) { return all.Union(area); })};
  }
  Join(areas);
  float total = 0;
  for (const Rect& area : areas) total += area.Area();
  if (total > kMostViewShare * view.Area()) return {view};
  return areas;
}

}  // namespace Ostrel
