/*
 * Decodes picture files into premultiplied bitmaps, and derives half-size and framed copies from
 * them without changing the source.
 */
#include "platform/engine/graphics/Texture.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>

#include "platform/base/Errors.h"
#include "platform/engine/graphics/Sdl.h"

namespace Ostrel {

namespace {
/// Averages two channels at a time.
uint32_t Average(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  // Each channel has eight spare bits above it, so four values of 255 plus the rounding 2, 1022 in
  // all, cannot spill into the next.
  constexpr uint32_t kEven = 0x00ff00ff, kRounding = 0x00020002;
  const uint32_t even = (a & kEven) + (b & kEven) + (c & kEven) + (d & kEven) + kRounding;
  const uint32_t odd = (a >> 8 & kEven) + (b >> 8 & kEven) + (c >> 8 & kEven) + (d >> 8 & kEven) + kRounding;
  return (even >> 2 & kEven) | (odd >> 2 & kEven) << 8;
}
}  // namespace

Bitmap Bitmap::Load(const std::string& path) {
  const auto fail = [&] {
    throw DataError(fmt::format("The picture {} cannot be read: {}", path, SDL_GetError()));
  };
  // The surface is freed on every way out, including when a failure throws.
  const SdlSurface file(IMG_Load(path.c_str()));
  if (!file) fail();
  Bitmap bitmap({file->w, file->h});
  constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;
  const int width = file->w, height = file->h, pitch = width * 4;
  uint32_t* pixels = bitmap.Row(0);
  if (SDL_ConvertPixels(width, height, file->format->format, file->pixels, file->pitch, kFormat, pixels,
                        pitch) != 0)
    fail();
  if (file->format->Amask)
    SDL_PremultiplyAlpha(width, height, kFormat, pixels, pitch, kFormat, pixels, pitch);
  return bitmap;
}

Bitmap Bitmap::Halved() const {
  // Odd sizes round up, so 5 pixels become 3 and the last one averages the edge with itself. A
  // single pixel stays one, so repeated halving needs its own stop.
  Bitmap half((size + 1) / 2);
  for (int y = 0; y < half.size.y; ++y) {
    const uint32_t* upper = Row(2 * y);
    const uint32_t* lower = Row(std::min(2 * y + 1, size.y - 1));
    uint32_t* row = half.Row(y);
    for (int x = 0; x < half.size.x; ++x) {
      const int left = 2 * x, right = left + 1 < size.x ? left + 1 : left;
      row[x] = Average(upper[left], upper[right], lower[left], lower[right]);
    }
  }
  return half;
}

Bitmap Bitmap::Extruded() const {
  Bitmap framed(size + 2);
  for (int y = 0; y < framed.size.y; ++y) {
    // Rows 0 and 1 of the frame both read source row 0. The bitmap needs at least one pixel each
    // way, for there must be an edge to repeat.
    const uint32_t* source = Row(std::clamp(y - 1, 0, size.y - 1));
    uint32_t* row = framed.Row(y);
    row[0] = source[0];
    std::copy_n(source, size.x, row + 1);
    row[size.x + 1] = source[size.x - 1];
  }
  return framed;
}

}  // namespace Ostrel
