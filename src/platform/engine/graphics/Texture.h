// A picture that a display can draw. Its pixels are produced when it is first seen.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/Geometry.h"

namespace Ostrel {

/// Premultiplied 0xAARRGGBB pixels, in rows from the top.
struct Bitmap {
  explicit Bitmap(Vec2Int size, uint32_t fill = 0)
      : size(size), pixels(static_cast<size_t>(size.x) * size.y, fill) {}

  /// Throws `DataError` when the file is no picture.
  static Bitmap Load(const std::string& path);

  uint32_t* Row(int y) { return pixels.data() + static_cast<ptrdiff_t>(y) * size.x; }
  const uint32_t* Row(int y) const { return pixels.data() + static_cast<ptrdiff_t>(y) * size.x; }

  Bitmap Halved() const;
  /// With its edge pixels repeated once all round, so that filtering never reads a neighbour in an atlas.
  Bitmap Extruded() const;

  Vec2Int size;
  std::vector<uint32_t> pixels;
};

class Texture {
 public:
  /// Textures with the same key have the same pixels, so a display can keep them from one run to the next.
  uint64_t key = 0;
  Vec2Int size{0};
  std::function<Bitmap()> paint;
  /// Whether smaller copies are kept for when it is drawn small.
  bool mipmapped = false;
};

/// Pictures painted ahead of their first use, by texture key.
using PaintedBitmaps = std::unordered_map<uint64_t, Bitmap>;

}  // namespace Ostrel
