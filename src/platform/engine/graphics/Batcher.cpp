#include "platform/engine/graphics/Batcher.h"

#include <algorithm>

namespace Ostrel {

namespace {
using Shape = DrawList::Shape;
using Point = DrawList::Point;

bool Encloses(const Rect& outer, const Rect& inner) {
  return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && inner.max.x <= outer.max.x &&
         inner.max.y <= outer.max.y;
}

/// The whole pixels that a scissor around `area` lets through, in canvas units.
Rect WholePixels(const Rect& area, const Rect& view, Vec2 scale) {
  const Vec2 low = glm::floor((area.min - view.min) * scale), high = glm::ceil((area.max - view.min) * scale);
  return {view.min + low / scale, view.min + high / scale};
}

/// Neither faded nor added light, so that an opaque picture stays opaque.
bool IsSolid(std::span<const Point> points) {
  return std::ranges::all_of(points, [](const Point& point) { return point.color[3] == 0xff; });
}

/// Whether the shape is an upright quad that fills its bounds, as a sprite that is not turned does.
bool FillsBounds(std::span<const Point> points, const Rect& bounds) {
  return points.size() == 4 && std::ranges::all_of(points, [&](const Point& point) {
           return (point.position.x == bounds.min.x || point.position.x == bounds.max.x) &&
                  (point.position.y == bounds.min.y || point.position.y == bounds.max.y);
         });
}
}  // namespace

size_t Batcher::Draw(const DrawList& list, const Rect& view, const Rect& area, Vec2Int pixelSize,
                     AtlasPages& pages, SDL_Renderer& renderer) {
  _count = 0;
  _topmost.fill(0);
  const Vec2 scale = Vec2(pixelSize) / view.Size();
  const auto shapes = list.Shapes();
  _places.assign(shapes.size(), nullptr);
  for (size_t i = 0; i < shapes.size(); ++i) {
    const Shape& shape = shapes[i];
    if (shape.bounds.Overlaps(area)) {
      _places[i] = &pages.Find(shape.texture, shape.texelsPerUnit / scale.x);
    } else if (shape.bounds.Overlaps(view)) {
      pages.MarkSeen(shape.texture);
    }
  }
  // A hidden picture is loaded all the same, so that it is ready when what hides it goes.
  FindHidden(list, WholePixels(area, view, scale), pages);

  for (size_t i = 0; i < shapes.size(); ++i) {
    if (!_places[i] || _hidden[i]) continue;
    const Shape& shape = shapes[i];
    const auto& [page, uv] = *_places[i];
    const Rect seen = shape.bounds.Intersection(view);
    const auto points = list.PointsOf(shape);
    Batch& batch = BatchFor(page, IsSolid(points) && pages.IsOpaque(shape.texture),
                            {(seen.min - view.min) / view.Size(), (seen.max - view.min) / view.Size()});

    const int first = static_cast<int>(batch.vertices.size());
    for (const int index : list.IndicesOf(shape)) batch.indices.push_back(first + index);
    const Vec2 uvSize = uv.Size();
    for (const auto& [position, inTexture, color] : points) {
      batch.vertices.push_back({{(position.x - view.min.x) * scale.x, (view.max.y - position.y) * scale.y},
                                {color[0], color[1], color[2], color[3]},
                                {uv.min.x + inTexture.x * uvSize.x, uv.min.y + inTexture.y * uvSize.y}});
    }
  }

  for (auto& [page, opaque, vertices, indices] : std::span(_batches).first(_count)) {
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    if (opaque) {
      SDL_GetTextureBlendMode(page, &blend);
      SDL_SetTextureBlendMode(page, SDL_BLENDMODE_NONE);
    }
    SDL_RenderGeometry(&renderer, page, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
    if (opaque) SDL_SetTextureBlendMode(page, blend);
  }
  return _count;
}

void Batcher::FindHidden(const DrawList& list, const Rect& area, const AtlasPages& pages) {
  const auto shapes = list.Shapes();
  _hidden.assign(shapes.size(), false);
  _covers.clear();
  const auto size = [](const Rect& rect) { return rect.Size().x * rect.Size().y; };
  for (size_t i = shapes.size(); i-- > 0;) {
    const Shape& shape = shapes[i];
    if (!_places[i] || !shape.bounds.Overlaps(area)) continue;
    const Rect seen = shape.bounds.Intersection(area);
    if (std::ranges::any_of(_covers, [&](const Rect& cover) { return Encloses(cover, seen); })) {
      _hidden[i] = true;
      continue;
    }
    const auto points = list.PointsOf(shape);
    if (!IsSolid(points) || !FillsBounds(points, shape.bounds) || !pages.IsOpaque(shape.texture)) continue;
    if (_covers.size() < kMostCovers) {
      _covers.push_back(seen);
      continue;
    }
    const auto smallest = std::ranges::min_element(_covers, {}, size);
    if (size(*smallest) < size(seen)) *smallest = seen;
  }
}

Batcher::Batch& Batcher::BatchFor(SDL_Texture* page, bool opaque, const Rect& area) {
  const auto cell = [](float fraction, int cells) {
    return std::min(static_cast<int>(fraction * cells), cells - 1);
  };
  const int left = cell(area.min.x, kColumns), right = cell(area.max.x, kColumns);
  const int bottom = cell(area.min.y, kRows), top = cell(area.max.y, kRows);

  size_t index = 0;
  for (int row = bottom; row <= top; ++row) {
    for (int column = left; column <= right; ++column)
      index = std::max<size_t>(index, _topmost[row * kColumns + column]);
  }
  while (index < _count && (_batches[index].page != page || _batches[index].opaque != opaque)) ++index;
  for (int row = bottom; row <= top; ++row)
    std::fill_n(&_topmost[row * kColumns + left], right - left + 1, index);

  if (index == _count) {
    if (++_count > _batches.size()) _batches.emplace_back();
    _batches[index].page = page;
    _batches[index].opaque = opaque;
    _batches[index].vertices.clear();
    _batches[index].indices.clear();
  }
  return _batches[index];
}

}  // namespace Ostrel
