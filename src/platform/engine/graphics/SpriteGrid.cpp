/*
 * Works out where a nine-slice sprite's borders fall along each axis, maps fractions of the
 * stretched length back to the picture, and lists triangles for a grid of vertices.
 */
#include "platform/engine/graphics/SpriteGrid.h"

#include <algorithm>

namespace Ostrel {

namespace {
SpriteGrid::Axis Slice(float before, float after, float pictureLength, float length, float borderScale) {
  // Counting both borders keeps the inner lines from crossing: borders of 30 and 30 on a length of
  // 40 both end at 0.5.
  const float perUnit = borderScale / std::max({std::abs(length), (before + after) * borderScale, 1e-6f});
  return {{0, before * perUnit, 1 - after * perUnit, 1},
          {0, before / pictureLength, 1 - after / pictureLength, 1}};
}
}  // namespace

SpriteGrid::SpriteGrid(const Sprite& sprite, Vec2 size, float borderScale)
    : x(Slice(sprite.slice.left, sprite.slice.right, sprite.size.x, size.x, borderScale)),
      y(Slice(sprite.slice.bottom, sprite.slice.top, sprite.size.y, size.y, borderScale)) {}

float SpriteGrid::Axis::ToPicture(float fraction) const {
  const size_t band = fraction < lines[1] ? 0 : fraction <= lines[2] ? 1 : 2;
  const float width = lines[band + 1] - lines[band];
  // A band without width yields its start, which avoids dividing by zero.
  return Lerp(inPicture[band], inPicture[band + 1], width > 0 ? (fraction - lines[band]) / width : 0);
}

std::vector<int> GridIndices(Vec2Int vertexCount) {
  std::vector<int> indices;
  for (int row = 0; row + 1 < vertexCount.y; ++row) {
    for (int column = 0; column + 1 < vertexCount.x; ++column) {
      // In a grid of 3 by 2 vertices, the first cell gives 0, 1, 4 and 0, 4, 3.
      const int corner = row * vertexCount.x + column, above = corner + vertexCount.x;
      indices.insert(indices.end(), {corner, corner + 1, above + 1, corner, above + 1, above});
    }
  }
  return indices;
}

}  // namespace Ostrel
