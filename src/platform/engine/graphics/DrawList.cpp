/*
 * Gathers triangles into two shared arrays of packed points and indices, and records for each
 * added piece a shape with its texture, visible bounds and ranges in both. Rectangles, sprites and
 * quads all end in AddTriangles, which drops what cannot show and has AddClipped cut what crosses
 * the clip. The comparisons at the end then work on the stored bytes alone, without the calls that
 * made them.
 */
#include "platform/engine/graphics/DrawList.h"

#include <algorithm>
#include <cstring>

#include "platform/engine/graphics/ConvexPolygon.h"
#include "platform/engine/graphics/SpriteGrid.h"
#include "platform/engine/graphics/Texture.h"

namespace Ostrel {

namespace {
constexpr std::array kQuadIndices{0, 1, 2, 0, 2, 3};

/// Also turns what is no number into zero.
float Saturate(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

// Colors are stored multiplied by their alpha. Red 1 at alpha 0.5 gives 127.5 and is stored as
// 128; the stored alpha is 128 too for Normal, but 0 for another blend, which premultiplied
// blending would add to what lies behind.
DrawList::Point Pack(const Vertex& vertex, Blend blend) {
  const Color& color = vertex.color;
  const float alpha = Saturate(color.a) * 255;
  // NOLINTNEXTLINE(bugprone-incorrect-roundings): the channel is never negative, where adding a half rounds.
  const auto byte = [&](float channel) { return static_cast<uint8_t>(Saturate(channel) * alpha + 0.5f); };
  return {vertex.position,
          {Saturate(vertex.uv.x), Saturate(vertex.uv.y)},
          {byte(color.r), byte(color.g), byte(color.b), byte(blend == Blend::Normal ? 1 : 0)}};
}

/// On the axis that is stretched most, so that a thin shape does not blur along its length.
float TexelsPerUnit(const Texture* texture, std::span<const Vertex> vertices, const Rect& bounds) {
  if (!texture || !texture->mipmapped) return 0;
  // AddTriangles has already turned away shapes without width or height, so the division is by
  // more than zero. The bounds are those before clipping, to match the uv of all the vertices. A
  // picture of 64 by 64 texels shown whole on 32 by 128 units has densities 2 and 0.5, and gives
  // 0.5.
  const Vec2 density = glm::abs(BoundsOf(vertices, &Vertex::uv).Size()) * Vec2(texture->size) / bounds.Size();
  return std::min(density.x, density.y);
}

struct VertexCorners {
  using Corner = Vertex;
  static Vec2 PositionOf(const Vertex& vertex) { return vertex.position; }
  static Vertex Mix(const Vertex& from, const Vertex& to, float t) {
    return {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)};
  }
};
using Polygon = ConvexPolygon<VertexCorners>;

// Raw bytes can tell equal values apart, such as 0 and -0, but never take different ones for the
// same.
template <class T>
bool SameBytes(std::span<const T> a, std::span<const T> b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}
}  // namespace

void DrawList::Clear() {
  _points.clear();
  _indices.clear();
  _shapes.clear();
  _clip.reset();
  _batchCount = 0;
  _sceneReplaced = false;
}

// Holds for what is added afterwards; shapes already stored were cut when they were added.
void DrawList::SetClip(const std::optional<Rect>& clip) { _clip = clip; }

void DrawList::AddQuad(const Texture* texture, const Quad& quad, Blend blend) {
  AddTriangles(texture, quad, kQuadIndices, blend);
}

void DrawList::AddTriangles(const Texture* texture, std::span<const Vertex> vertices,
                            std::span<const int> indices, Blend blend) {
  // One vertex that is not fully transparent keeps the shape, as in a fade. A call without
  // vertices also ends here, before their bounds are needed.
  if (std::ranges::none_of(vertices, [](const Vertex& vertex) { return vertex.color.a > 0; })) return;
  const Rect bounds = BoundsOf(vertices, &Vertex::position);
  const Rect visible = _clip ? bounds.Intersection(*_clip) : bounds;
  // Put as a negated "less than", so that bounds that are no numbers are turned away along with
  // empty ones.
  if (!(visible.min.x < visible.max.x && visible.min.y < visible.max.y)) return;

  Shape shape{.texture = texture,
              .textureKey = texture ? texture->key : 0,
              .firstPoint = static_cast<uint32_t>(_points.size()),
              .firstIndex = static_cast<uint32_t>(_indices.size()),
              .bounds = visible,
              .texelsPerUnit = TexelsPerUnit(texture, vertices, bounds)};
  // Indices go in unchanged: they count from the shape's own first point, not from the start of
  // the array.
  if (visible == bounds) {
    for (const Vertex& vertex : vertices) _points.push_back(Pack(vertex, blend));
    _indices.insert(_indices.end(), indices.begin(), indices.end());
  } else {
    AddClipped(vertices, indices, blend);
  }
  // Measured by how far the arrays grew, since cutting can leave more or fewer points than came
  // in.
  shape.pointCount = _points.size() - shape.firstPoint;
  shape.indexCount = _indices.size() - shape.firstIndex;
  // A slanted shape's bounds may reach into the clip while its triangles all miss it.
  if (shape.indexCount > 0) _shapes.push_back(shape);
}

/// Cutting the triangles themselves costs less than the draw call that a scissor would.
void DrawList::AddClipped(std::span<const Vertex> vertices, std::span<const int> indices, Blend blend) {
  const size_t firstPoint = _points.size();
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Polygon polygon =
        Polygon{{vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]}, 3}.Within(*_clip);

    const int first = static_cast<int>(_points.size() - firstPoint);
    for (int corner = 0; corner < static_cast<int>(polygon.count); ++corner) {
      _points.push_back(Pack(polygon.corners[corner], blend));
      // A cut triangle is still convex, so a fan from its first corner fills it: five corners give
      // 0 1 2, 0 2 3 and 0 3 4, each raised by `first`.
      if (corner >= 2) _indices.insert(_indices.end(), {first, first + corner - 1, first + corner});
    }
  }
}

void DrawList::AddRect(const Transform& transform, const Rect& rect, Color color) {
  AddSprite({}, transform, rect, color);
}

void DrawList::AddSprite(const Sprite& sprite, const Transform& transform, const Rect& rect, Color color,
                         Blend blend, const Rect& part, float borderScale) {
  const Vec2 low = glm::max(part.min, 0.f), high = glm::min(part.max, 1.f);
  if (low.x >= high.x || low.y >= high.y) return;
  const auto vertex = [&](Vec2 fraction, Vec2 inPicture) {
    return Vertex{transform.Apply(rect.At(fraction)), sprite.uv.At(inPicture), color};
  };
  // Place and picture use the same fractions, so a smaller part crops the picture instead of
  // squeezing it.
  if (sprite.slice == Insets{}) {
    const Vec2 lowRight(high.x, low.y), highLeft(low.x, high.y);
    AddQuad(sprite.texture,
            {vertex(low, low), vertex(lowRight, lowRight), vertex(high, high), vertex(highLeft, highLeft)},
            blend);
    return;
  }

  const SpriteGrid grid(sprite, rect.Size(), borderScale);
  std::array<Vertex, 16> vertices;
  // The vertices run row by row, so number 6 is column 2 of row 1.
  for (size_t i = 0; i < vertices.size(); ++i) {
    // Lines outside the part are pulled to its edge. With lines at 0, 0.1, 0.9 and 1 and a part
    // that ends at 0.5, the last two meet at 0.5, and the column between them has no width.
    const Vec2 line(grid.x.lines[i % 4], grid.y.lines[i / 4]), shown = glm::clamp(line, low, high);
    // Only a line that was pulled needs its place in the picture worked out anew.
    const Vec2 inPicture(shown.x == line.x ? grid.x.inPicture[i % 4] : grid.x.ToPicture(shown.x),
                         shown.y == line.y ? grid.y.inPicture[i / 4] : grid.y.ToPicture(shown.y));
    vertices[i] = vertex(shown, inPicture);
  }
  static const std::vector<int> kNineSliceIndices = GridIndices({4, 4});
  AddTriangles(sprite.texture, vertices, kNineSliceIndices, blend);
}

bool DrawList::LooksLike(const DrawList& other) const {
  return SameBytes<Point>(_points, other._points) && SameBytes<int>(_indices, other._indices) &&
         _shapes == other._shapes;
}

// Where the ranges start is left out, so a shape still matches after others were added or removed
// before it. Both indices must be in range.
bool DrawList::ShapeLooksLike(size_t index, const DrawList& other, size_t otherIndex) const {
  const Shape &mine = _shapes[index], &theirs = other._shapes[otherIndex];
  return mine.texture == theirs.texture && mine.textureKey == theirs.textureKey &&
         mine.bounds == theirs.bounds && mine.texelsPerUnit == theirs.texelsPerUnit &&
         SameBytes(PointsOf(mine), other.PointsOf(theirs)) &&
         SameBytes(IndicesOf(mine), other.IndicesOf(theirs));
}

}  // namespace Ostrel
