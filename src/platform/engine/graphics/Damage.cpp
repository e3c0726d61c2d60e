#include "platform/engine/graphics/Damage.h"

#include <optional>

#include "platform/engine/graphics/Batcher.h"

namespace Ostrel {

namespace {
/// How far on in one list a shape is looked for when the other list gained or lost a few.
constexpr size_t kLookAhead = 16;
/// Past this many changed shapes, sorting out where they lie costs more than it saves.
constexpr size_t kMostShapes = 512;
/// Each area costs a look over the shapes that lie in it.
constexpr size_t kMostAreas = Batcher::kMostAreas;
/// Drawing a little more than most of the window costs less than sorting out what to leave.
constexpr float kMostWindowShare = 0.6f;

/// The bounds of the shapes of each list that have no look-alike in the other, none when there are too many.
/// The lists are walked side by side, and a shape that has none is passed over in the list that gained or
/// lost it. Whatever is passed over counts as changed, so that outside those the two lists draw the same
/// shapes in the same order.
std::optional<std::vector<Rect>> ChangedShapes(const DrawList& before, const DrawList& after) {
  const auto oldShapes = before.Shapes(), newShapes = after.Shapes();
  const auto alike = [&](size_t old, size_t fresh) {
    return old < oldShapes.size() && fresh < newShapes.size() && before.ShapeLooksLike(old, after, fresh);
  };
  std::vector<Rect> changed;
  size_t old = 0, fresh = 0;
  while (old < oldShapes.size() || fresh < newShapes.size()) {
    if (alike(old, fresh)) {
      ++old, ++fresh;
      continue;
    }
    size_t lost = 1, gained = 1;
    for (size_t ahead = 1; ahead <= kLookAhead; ++ahead) {
      if (alike(old + ahead, fresh)) {
        lost = ahead, gained = 0;
        break;
      }
      if (alike(old, fresh + ahead)) {
        lost = 0, gained = ahead;
        break;
      }
    }
    for (; lost > 0 && old < oldShapes.size(); --lost) changed.push_back(oldShapes[old++].bounds);
    for (; gained > 0 && fresh < newShapes.size(); --gained) changed.push_back(newShapes[fresh++].bounds);
    if (changed.size() > kMostShapes) return std::nullopt;
  }
  return changed;
}

/// Adds an area, joined with those that it overlaps, so that none of them overlap.
void AddApart(std::vector<Rect>& areas, Rect area) {
  for (size_t i = 0; i < areas.size();) {
    if (!areas[i].Overlaps(area)) {
      ++i;
      continue;
    }
    // What the joined area reaches may overlap areas already passed.
    area = area.Union(areas[i]);
    areas[i] = areas.back();
    areas.pop_back();
    i = 0;
  }
  areas.push_back(area);
}
}  // namespace

std::vector<Rect> ChangedAreas(const DrawList& before, const DrawList& after, const Rect& view,
                               Vec2Int pixels, int margin) {
  const Rect window{{0, 0}, Vec2(pixels)};
  const std::optional<std::vector<Rect>> shapes = ChangedShapes(before, after);
  if (!shapes) return {window};

  const Vec2 scale = Vec2(pixels) / view.Size();
  std::vector<Rect> areas;
  for (const Rect& shape : *shapes) {
    const Rect seen = Rect{glm::floor((shape.min - view.min) * scale) - float(margin),
                           glm::ceil((shape.max - view.min) * scale) + float(margin)}
                          .Intersection(window);
    if (seen.Area() > 0) AddApart(areas, seen);
  }
  float total = 0;
  for (const Rect& area : areas) total += area.Area();
  if (areas.size() > kMostAreas || total > kMostWindowShare * window.Area()) return {window};
  return areas;
}

}  // namespace Ostrel
