// How much of each pixel a character covers, and the outlines and halos that are made from that.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/graphics/Texture.h"

namespace Ostrel {

struct Coverage {
  Vec2Int size{0};
  /// In pixels from the top left corner.
  Vec2Int pen{0};
  /// In rows from the top.
  std::vector<uint8_t> values;

  /// Just the ink, with `margin` empty pixels all round.
  Coverage Cropped(int margin) const;
  /// Swollen by `radius` pixels, with round corners. It needs a margin of that much, rounded up.
  Coverage Grown(float radius, bool soft) const;
  Bitmap ToBitmap() const;
};

}  // namespace Ostrel
