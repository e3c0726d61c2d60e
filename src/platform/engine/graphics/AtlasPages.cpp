#include "platform/engine/graphics/AtlasPages.h"

#include <fmt/core.h>

#include <algorithm>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "platform/base/Errors.h"

namespace Ostrel {

namespace {
constexpr int kPageSize = 2048;
/// A background is better off on a page of its own, which goes when the background does, than filling an
/// eighth of a shared one.
constexpr int kMaxSharedPixels = 512 * 1024;
/// A page of its own is let go when its picture has not been drawn for so long.
constexpr uint64_t kUnseenFrames = 120;
constexpr size_t kSpareBytes = 48 << 20;
constexpr size_t kLevels = 3;
/// Bilinear filtering shimmers when it has to skip more texels than this.
constexpr float kMaxTexelsPerPixel = 2.7f;

/// The smallest copy of a picture mixes in rows this far away.
constexpr int kFilteredRows = 2 << (kLevels - 1);
/// Fewer opaque rows than this share of a picture are not worth drawing apart.
constexpr float kFewestOpaqueRows = 0.125f;

/// The longest run of opaque rows; the edges of a picture are repeated, so that its first and last rows lose
/// nothing to filtering.
AtlasPages::OpaqueRows FindOpaqueRows(const Bitmap& bitmap) {
  const auto opaque = [&](int y) {
    return std::all_of(bitmap.Row(y), bitmap.Row(y) + bitmap.size.x,
                       [](uint32_t pixel) { return pixel >> 24 == 0xff; });
  };
  int bestTop = 0, bestBottom = 0;
  for (int y = 0; y < bitmap.size.y;) {
    if (!opaque(y)) {
      ++y;
      continue;
    }
    const int top = y;
    while (y < bitmap.size.y && opaque(y)) ++y;
    if (y - top > bestBottom - bestTop) bestTop = top, bestBottom = y;
  }
  const int height = bitmap.size.y;
  if (bestTop > 0) bestTop += kFilteredRows;
  if (bestBottom < height) bestBottom -= kFilteredRows;
  if (bestBottom - bestTop < kFewestOpaqueRows * height && !(bestTop == 0 && bestBottom == height)) return {};
  return {static_cast<float>(bestTop) / static_cast<float>(height),
          static_cast<float>(bestBottom) / static_cast<float>(height)};
}

bool NeedsOwnPage(Vec2Int size) {
  return size.x * size.y > kMaxSharedPixels || std::max(size.x, size.y) > kPageSize;
}
}  // namespace

struct AtlasPages::Page {
  Page(SDL_Renderer& renderer, Vec2Int size)
      : size(size),
        skyline(size.x),
        texture(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size.x,
                                  size.y)) {
    const auto premultiplied = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    if (!texture || SDL_SetTextureBlendMode(texture.get(), premultiplied) != 0)
      throw Error(fmt::format("A texture cannot be created: {}", SDL_GetError()));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    stbrp_init_target(&packer, size.x, size.y, skyline.data(), size.x);
  }

  /// `frame` is the width of the repeated edge around the picture in `bitmap`.
  std::optional<Place> TryStore(const Bitmap& bitmap, int frame) {
    stbrp_rect spot{.w = bitmap.size.x, .h = bitmap.size.y};
    if (!stbrp_pack_rects(&packer, &spot, 1)) return std::nullopt;
    const SDL_Rect area{spot.x, spot.y, spot.w, spot.h};
    SDL_UpdateTexture(texture.get(), &area, bitmap.Row(0), bitmap.size.x * 4);
    const Vec2 low = Vec2(spot.x, spot.y) + static_cast<float>(frame),
               high = Vec2(spot.x, spot.y) + Vec2(bitmap.size) - static_cast<float>(frame);
    return Place{texture.get(), {low / Vec2(size), high / Vec2(size)}};
  }

  Vec2Int size;
  std::vector<stbrp_node> skyline;
  stbrp_context packer{};
  SdlTexture texture;
};

AtlasPages::AtlasPages(SDL_Renderer& renderer)
    : _renderer(renderer), _white{.size = {1, 1}, .paint = [] { return Bitmap({1, 1}, 0xffffffff); }} {}

AtlasPages::~AtlasPages() = default;

void AtlasPages::BeginFrame() {
  if (++_frame > kUnseenFrames) _painted.clear();
  DropUnseenPages();
  if (_baselineBytes == 0) _baselineBytes = Bytes();
  if (Bytes() > _baselineBytes + kSpareBytes) Clear();
}

void AtlasPages::DropUnseenPages() {
  std::erase_if(_lastSeen, [this](const auto& seen) {
    if (_frame - seen.second <= kUnseenFrames) return false;
    if (const auto place = _places.extract(seen.first)) {
      const SDL_Texture* page = place.mapped().levels.front().page;
      std::erase_if(_pages, [page](const auto& candidate) { return candidate->texture.get() == page; });
    }
    return true;
  });
}

void AtlasPages::Clear() {
  _places.clear();
  _pages.clear();
  _lastSeen.clear();
  _baselineBytes = 0;
}

size_t AtlasPages::Bytes() const {
  size_t bytes = 0;
  for (const auto& page : _pages) bytes += size_t{4} * page->size.x * page->size.y;
  return bytes;
}

const AtlasPages::Place& AtlasPages::Find(const Texture* texture, float texelsPerPixel) {
  if (!texture) texture = &_white;
  auto found = _places.find(texture->key);
  if (found == _places.end()) found = _places.emplace(texture->key, Upload(*texture)).first;

  MarkSeen(texture);
  const std::vector<Place>& levels = found->second.levels;
  size_t level = 0;
  for (; level + 1 < levels.size() && texelsPerPixel > kMaxTexelsPerPixel; ++level) texelsPerPixel /= 2;
  return levels[level];
}

void AtlasPages::MarkSeen(const Texture* texture) {
  if (!texture) return;
  if (const auto seen = _lastSeen.find(texture->key); seen != _lastSeen.end()) seen->second = _frame;
}

AtlasPages::OpaqueRows AtlasPages::OpaqueRowsOf(const Texture* texture) const {
  return _places.at((texture ? texture : &_white)->key).opaqueRows;
}

AtlasPages::Placed AtlasPages::Upload(const Texture& texture) {
  auto painted = _painted.extract(texture.key);
  Bitmap bitmap = painted ? std::move(painted.mapped()) : texture.paint();
  if (NeedsOwnPage(bitmap.size + 2)) _lastSeen[texture.key] = _frame;
  Placed placed{{Store(bitmap)}, FindOpaqueRows(bitmap)};
  while (texture.mipmapped && !NeedsOwnPage(texture.size) && placed.levels.size() < kLevels) {
    bitmap = bitmap.Halved();
    placed.levels.push_back(Store(bitmap));
  }
  return placed;
}

AtlasPages::Place AtlasPages::Store(const Bitmap& bitmap) {
  // Alone on its page, a picture's edges are repeated by the page's own clamping.
  if (NeedsOwnPage(bitmap.size + 2)) {
    _pages.push_back(std::make_unique<Page>(_renderer, bitmap.size));
    return _pages.back()->TryStore(bitmap, 0).value();
  }
  const Bitmap framed = bitmap.Extruded();
  for (const auto& page : _pages) {
    if (const auto place = page->TryStore(framed, 1)) return *place;
  }
  _pages.push_back(std::make_unique<Page>(_renderer, Vec2Int(kPageSize)));
  return _pages.back()->TryStore(framed, 1).value();
}

}  // namespace Ostrel
