#include "platform/engine/graphics/Batcher.h"

#include <algorithm>

namespace Ostrel {

size_t Batcher::Draw(const DrawList& list, const Rect& view, const Rect& area, Vec2Int pixelSize,
                     AtlasPages& pages, SDL_Renderer& renderer) {
  _count = 0;
  _topmost.fill(0);
  const Vec2 scale = Vec2(pixelSize) / view.Size();
  for (const auto& shape : list.Shapes()) {
    if (!shape.bounds.Overlaps(area)) {
      if (shape.bounds.Overlaps(view)) pages.MarkSeen(shape.texture);
      continue;
    }
    const auto& [page, uv] = pages.Find(shape.texture, shape.texelsPerUnit / scale.x);
    const Rect seen = shape.bounds.Intersection(view);
    Batch& batch = BatchFor(page, {(seen.min - view.min) / view.Size(), (seen.max - view.min) / view.Size()});

    const int first = static_cast<int>(batch.vertices.size());
    for (const int index : list.IndicesOf(shape)) batch.indices.push_back(first + index);
    const Vec2 uvSize = uv.Size();
    for (const auto& [position, inTexture, color] : list.PointsOf(shape)) {
      batch.vertices.push_back({{(position.x - view.min.x) * scale.x, (view.max.y - position.y) * scale.y},
                                {color[0], color[1], color[2], color[3]},
                                {uv.min.x + inTexture.x * uvSize.x, uv.min.y + inTexture.y * uvSize.y}});
    }
  }

  for (auto& [page, vertices, indices] : std::span(_batches).first(_count)) {
    SDL_RenderGeometry(&renderer, page, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
  }
  return _count;
}

Batcher::Batch& Batcher::BatchFor(SDL_Texture* page, const Rect& area) {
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
  while (index < _count && _batches[index].page != page) ++index;
  for (int row = bottom; row <= top; ++row)
    std::fill_n(&_topmost[row * kColumns + left], right - left + 1, index);

  if (index == _count) {
    if (++_count > _batches.size()) _batches.emplace_back();
    _batches[index].page = page;
    _batches[index].vertices.clear();
    _batches[index].indices.clear();
  }
  return _batches[index];
}

}  // namespace Ostrel
