// Where the borders of a nine-slice sprite fall when it is stretched to a size.
#pragma once

#include <array>
#include <vector>

#include "platform/engine/graphics/Sprite.h"

namespace Ostrel {

struct SpriteGrid {
  /// Both edges and both inner ends of the borders, as fractions of the stretched length and of the picture.
  struct Axis {
    std::array<float, 4> lines;
    std::array<float, 4> inPicture;

    float ToPicture(float fraction) const;
  };

  SpriteGrid(const Sprite& sprite, Vec2 size, float borderScale);

  Axis x, y;
};

/// The triangles between vertices that are listed row by row.
std::vector<int> GridIndices(Vec2Int vertexCount);

}  // namespace Ostrel
