// One frame's triangles in drawing order, in canvas units, already clipped.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/engine/graphics/Sprite.h"

namespace Ostrel {

enum class Blend : uint8_t { Normal, Additive };

struct Vertex {
  Vec2 position;
  /// From 0 to 1 across the texture, with v running down.
  Vec2 uv;
  Color color;
};

/// Bottom left, bottom right, top right, top left.
using Quad = std::array<Vertex, 4>;

class DrawList {
 public:
  /// The colour is premultiplied RGBA. Added light has no alpha, so both blends share one draw call.
  struct Point {
    Vec2 position;
    Vec2 uv;
    std::array<uint8_t, 4> color;
  };

  /// Triangles of one texture, whose indices count from the shape's first point.
  struct Shape {
    const Texture* texture;
    uint64_t textureKey;
    uint32_t firstPoint, pointCount;
    uint32_t firstIndex, indexCount;
    Rect bounds;
    float texelsPerUnit;
    bool operator==(const Shape&) const = default;
  };

  void Clear();

  /// Confines what is added from now on; none lifts the limit.
  void SetClip(const std::optional<Rect>& clip);

  /// A null texture draws plain colour.
  void AddQuad(const Texture* texture, const Quad& quad, Blend blend = Blend::Normal);
  void AddTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                    Blend blend = Blend::Normal);

  void AddRect(const Transform& transform, const Rect& rect, Color color);

  /// Stretches the sprite over `rect` and shows the `part` of that, given in fractions of `rect`. The borders
  /// of a nine-slice sprite keep their size times `borderScale`, and shrink only when they do not fit.
  void AddSprite(const Sprite& sprite, const Transform& transform, const Rect& rect, Color color,
                 Blend blend = Blend::Normal, const Rect& part = {{0, 0}, {1, 1}}, float borderScale = 1);

  std::span<const Shape> Shapes() const { return _shapes; }
  std::span<const Point> PointsOf(const Shape& shape) const {
    return {&_points[shape.firstPoint], shape.pointCount};
  }
  std::span<const int> IndicesOf(const Shape& shape) const {
    return {&_indices[shape.firstIndex], shape.indexCount};
  }
  bool LooksLike(const DrawList& other) const;
  /// Whether this list's shape `index` draws the same pixels as the other's shape `otherIndex`.
  bool ShapeLooksLike(size_t index, const DrawList& other, size_t otherIndex) const;

  /// Whether another scene replaced the one of the last list, so that the pictures seen before are unlikely
  /// to come back soon.
  bool SceneReplaced() const { return _sceneReplaced; }
  void SetSceneReplaced(bool replaced) { _sceneReplaced = replaced; }

  /// The draw calls that a display needed for this list; zero until one has drawn it.
  size_t BatchCount() const { return _batchCount; }

 private:
  friend class Display;

  void AddClipped(std::span<const Vertex> vertices, std::span<const int> indices, Blend blend);

  std::vector<Point> _points;
  std::vector<int> _indices;
  std::vector<Shape> _shapes;
  std::optional<Rect> _clip;
  mutable size_t _batchCount = 0;
  bool _sceneReplaced = false;
};

}  // namespace Ostrel
