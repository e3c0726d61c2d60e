// One frame's triangles in drawing order, in canvas units, merged into as few batches as possible.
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
  Vec2 uv;
  Color color;
};

/// Bottom left, bottom right, top right, top left.
using Quad = std::array<Vertex, 4>;

class DrawList {
 public:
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

  size_t BatchCount() const;
};

}  // namespace Ostrel
