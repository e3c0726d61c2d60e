/*
 * Crops a picture of coverage to its ink and swells it into outlines and halos. Cropped lays an
 * empty margin round the ink and shifts the pen with it. Grown then asks DistancesFromInk how far
 * each pixel lies from the ink and turns that distance into new coverage. The disc of offsets is
 * stamped without bounds checks, so the margin has to be there first.
 */
#include "platform/engine/graphics/text/Coverage.h"

#include <algorithm>

namespace Ostrel {

namespace {
/// The distance of every pixel from the ink's edge, as far as `reach`. A pixel's coverage tells how far the
/// edge lies from its middle, which keeps curves smooth.
std::vector<float> DistancesFromInk(const Coverage& ink, int reach) {
  const int side = 2 * reach + 1, width = ink.size.x;
  std::vector<float> disc;
  disc.reserve(static_cast<size_t>(side) * side);
  for (int i = 0; i < side * side; ++i) disc.push_back(glm::length(Vec2(i % side - reach, i / side - reach)));

  // Starts beyond any distance that matters, so pixels no disc touches come out of Grown as zero.
  std::vector<float> distances(ink.values.size(), static_cast<float>(side));
  for (int y = reach; y < ink.size.y - reach; ++y) {
    for (int x = reach; x < width - reach; ++x) {
      const uint8_t* value = ink.values.data() + static_cast<ptrdiff_t>(y) * width + x;
      if (*value == 0) continue;
      // The five values combine to 255 only if each is 255. Such a pixel lies inside the ink, and
      // its neighbours reach outward better than it could, so it needs no disc.
      if ((*value & value[-1] & value[1] & value[-width] & value[width]) == 255) {
        distances[y * width + x] = -1;
        continue;
      }
      // A full pixel gives -0.5, as its edge lies half a pixel beyond its middle. A pixel three
      // away from it is then 2.5 from the edge.
      const float toEdge = 0.5f - static_cast<float>(*value) / 255;
      for (int row = 0; row < side; ++row) {
        const float* offsets = disc.data() + static_cast<ptrdiff_t>(row) * side;
        float* nearest = distances.data() + static_cast<ptrdiff_t>(y - reach + row) * width + x - reach;
        for (int i = 0; i < side; ++i) {
          const float distance = offsets[i] + toEdge;
          nearest[i] = distance < nearest[i] ? distance : nearest[i];
        }
      }
    }
  }
  return distances;
}
}  // namespace

Coverage Coverage::Cropped(int margin) const {
  Vec2Int low = size, high{0};
  const uint8_t* value = values.data();
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      if (*value++ == 0) continue;
      low = {std::min(low.x, x), std::min(low.y, y)};
      high = {std::max(high.x, x + 1), y + 1};
    }
  }
  // Without ink, low is still the size and high is zero. This brings both to zero, which leaves a
  // picture of margins alone.
  low = glm::min(low, high);

  Coverage cropped{.size = high - low + 2 * margin, .pen = pen - low + margin};
  cropped.values.resize(static_cast<size_t>(cropped.size.x) * cropped.size.y);
  for (int y = low.y; y < high.y; ++y) {
    std::copy_n(&values[y * size.x + low.x], high.x - low.x,
                &cropped.values[(y - low.y + margin) * cropped.size.x + margin]);
  }
  return cropped;
}

Coverage Coverage::Grown(float radius, bool soft) const {
  Coverage grown{size, pen};
  grown.values.reserve(values.size());
  for (const float distance : DistancesFromInk(*this, static_cast<int>(std::ceil(radius)))) {
    // With radius 2, a hard edge covers fully up to distance 1.5, half at 2 and nothing from 2.5.
    // A soft one at distance 1 gives 0.5, squared to 0.25. Soft growth divides by the radius,
    // which must be above zero.
    const float cover = std::clamp(soft ? 1 - distance / radius : radius + 0.5f - distance, 0.f, 1.f);
    grown.values.push_back(static_cast<uint8_t>(std::lround(255 * (soft ? cover * cover : cover))));
  }
  return grown;
}

Bitmap Coverage::ToBitmap() const {
  Bitmap bitmap(size);
  // Repeats the value in all four bytes, so 0x80 becomes 0x80808080.
  std::ranges::transform(values, bitmap.pixels.begin(), [](uint8_t value) { return value * 0x01010101u; });
  return bitmap;
}

}  // namespace Ostrel
