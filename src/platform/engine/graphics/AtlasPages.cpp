#include "platform/engine/graphics/AtlasPages.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "platform/base/Errors.h"

namespace Ostrel {

namespace {
constexpr int kPageSize = 2048;
/// A shared page starts this many rows tall, and grows by as many at a time as it fills.
constexpr int kPageRows = 128;
/// A scene's pictures are mostly seen in its first seconds: a page that has not grown for so long lets go of
/// its pixels.
constexpr uint64_t kFillingFrames = 120;
/// A background is better off on a page of its own, which goes when the background does, than filling an
/// eighth of a shared one.
constexpr int kMaxSharedPixels = 512 * 1024;
/// A page of its own is let go when its picture has not been drawn for so long.
constexpr uint64_t kUnseenFrames = 120;
constexpr size_t kSpareBytes = 48 << 20;
constexpr size_t kLevels = 3;
/// Bilinear filtering shimmers when it has to skip more texels than this.
constexpr float kMaxTexelsPerPixel = 2.7f;
/// Filtering mixes in the texels beside those that are shown, so a part kept of a picture has this many more
/// all round.
constexpr int kShownPartMargin = 2;
/// A picture is kept whole when what is shown of it is no smaller than this share.
constexpr float kLeastSavedShare = 0.25f;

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

size_t LevelCount(const Texture& texture) {
  return texture.mipmapped && !NeedsOwnPage(texture.size) ? kLevels : 1;
}

SdlTexture CreatePage(SDL_Renderer& renderer, Vec2Int size) {
  SdlTexture texture(
      SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size.x, size.y));
  const auto premultiplied = SDL_ComposeCustomBlendMode(
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  if (!texture || SDL_SetTextureBlendMode(texture.get(), premultiplied) != 0)
    throw Error(fmt::format("A texture cannot be created: {}", SDL_GetError()));
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

/// The texels of a picture that its part `shown` needs.
struct Texels {
  Vec2Int from, to;

  static Texels For(const Rect& shown, Vec2Int size) {
    const Vec2 texels(size);
    const Vec2Int from(glm::floor(shown.min * texels)), to(glm::ceil(shown.max * texels));
    return {glm::clamp(from - kShownPartMargin, Vec2Int(0), size),
            glm::clamp(to + kShownPartMargin, Vec2Int(0), size)};
  }

  int Count() const { return std::max(to.x - from.x, 0) * std::max(to.y - from.y, 0); }
  Rect Fractions(Vec2Int size) const { return {Vec2(from) / Vec2(size), Vec2(to) / Vec2(size)}; }

  Bitmap Of(const Bitmap& bitmap) const {
    Bitmap part(to - from);
    for (int y = 0; y < part.size.y; ++y)
      std::copy_n(bitmap.Row(from.y + y) + from.x, part.size.x, part.Row(y));
    return part;
  }
};
}  // namespace

/// A copy of a picture as it lies on a page: its picture's painter, and how many times it was halved.
struct AtlasPages::Copy {
  std::function<Bitmap()> paint;
  size_t level = 0;
  /// The part of the picture kept, when not all of it is.
  std::optional<Texels> part;

  /// With the repeated edge all round, as a shared page holds it.
  Bitmap Framed() const {
    Bitmap bitmap = part ? part->Of(paint()) : paint();
    for (size_t each = 0; each < level; ++each) bitmap = bitmap.Halved();
    return bitmap.Extruded();
  }
};

/// Packed as if it were square, but only as tall as the rows in use. While it fills, in the first seconds of
/// a scene, it keeps its pixels, from which a taller texture is made when a picture goes below the rows. A
/// page that has let them go grows once a frame, when the frame has found all its pictures: the pictures
/// below its rows wait until then, and the renderer copies its rows into the taller texture.
struct AtlasPages::Page {
  /// A page that grows starts with no rows.
  Page(SDL_Renderer& renderer, TextureCopier& copier, Vec2Int size, bool grows, uint64_t frame)
      : renderer(renderer),
        copier(copier),
        size(size),
        rows(grows ? 0 : size.y),
        wantedRows(rows),
        grewInFrame(frame),
        skyline(size.x),
        texture(grows ? nullptr : CreatePage(renderer, size)) {
    stbrp_init_target(&packer, size.x, size.y, skyline.data(), size.x);
    if (grows) pixels.emplace(Vec2Int(size.x, 0));
  }

  /// `frame` is the width of the repeated edge around the picture in `bitmap`, which `copy` paints again;
  /// `now` is the frame drawn. The place of a picture that waits lies below the texture until it is stored.
  std::optional<Place> TryStore(const Bitmap& bitmap, int frame, const Copy& copy, uint64_t now) {
    stbrp_rect spot{.w = bitmap.size.x, .h = bitmap.size.y};
    if (!stbrp_pack_rects(&packer, &spot, 1)) return std::nullopt;
    const SDL_Rect area{spot.x, spot.y, spot.w, spot.h};
    const bool below = spot.y + spot.h > rows;
    const int needed = (spot.y + spot.h + kPageRows - 1) / kPageRows * kPageRows;
    if (below && !pixels) {
      wantedRows = std::max(wantedRows, needed);
      waiting.emplace_back(bitmap, spot);
    } else if (below) {
      Grow(needed);
      grewInFrame = now;
      Put(bitmap, spot);
      SDL_UpdateTexture(texture.get(), nullptr, pixels->Row(0), size.x * 4);
    } else {
      if (pixels) Put(bitmap, spot);
      SDL_UpdateTexture(texture.get(), &area, bitmap.Row(0), bitmap.size.x * 4);
    }
    if (grows) copies.emplace_back(copy, spot);
    const Vec2 low = Vec2(spot.x, spot.y) + static_cast<float>(frame),
               high = Vec2(spot.x, spot.y) + Vec2(bitmap.size) - static_cast<float>(frame);
    const Vec2 texels(size.x, rows);
    return Place{texture.get(), {low / texels, high / texels}};
  }

  /// Grows to the rows that the pictures which wait need, and stores them. Returns whether it grew.
  bool StoreWaiting(uint64_t now) {
    if (waiting.empty()) return false;
    Grow(wantedRows);
    grewInFrame = now;
    for (const auto& [bitmap, spot] : waiting) {
      const SDL_Rect area{spot.x, spot.y, spot.w, spot.h};
      if (pixels)
        Put(bitmap, spot);
      else
        SDL_UpdateTexture(texture.get(), &area, bitmap.Row(0), bitmap.size.x * 4);
    }
    if (pixels) SDL_UpdateTexture(texture.get(), nullptr, pixels->Row(0), size.x * 4);
    waiting.clear();
    return true;
  }

  void LetGoOfPixels() { pixels.reset(); }

  size_t Bytes() const { return size_t{4} * size.x * rows + (pixels ? pixels->pixels.size() * 4 : 0); }

  SDL_Renderer& renderer;
  TextureCopier& copier;
  Vec2Int size;
  /// Those of the texture, and those that it is to have once the pictures that wait are stored.
  int rows, wantedRows;
  uint64_t grewInFrame;
  std::vector<stbrp_node> skyline;
  stbrp_context packer{};
  SdlTexture texture;
  /// What the texture holds, while the page fills.
  std::optional<Bitmap> pixels;
  /// Of a page that grows: what lies where, to be painted again.
  std::vector<std::pair<Copy, stbrp_rect>> copies;
  /// The pictures found in this frame that lie below the rows of a page that has let go of its pixels.
  std::vector<std::pair<Bitmap, stbrp_rect>> waiting;
  bool grows = !texture;

 private:
  void Put(const Bitmap& bitmap, const stbrp_rect& spot) {
    for (int y = 0; y < spot.h; ++y) std::copy_n(bitmap.Row(y), spot.w, pixels->Row(spot.y + y) + spot.x);
  }

  /// Paints the pictures within the rows again, into pixels `newRows` tall; those that wait are put from
  /// their own bitmaps.
  void PaintAgain(int newRows) {
    pixels.emplace(Vec2Int(size.x, newRows));
    for (const auto& [copy, spot] : copies) {
      if (spot.y + spot.h <= rows) Put(copy.Framed(), spot);
    }
  }

  /// Makes a taller texture. A page that has let go of its pixels has its rows copied into it in video
  /// memory, and where the renderer cannot do that, paints them again: then it holds its pixels, which are
  /// to be uploaded whole. The old texture goes at once: nothing has been drawn with it yet in this frame,
  /// and the places on it move to the new one.
  void Grow(int newRows) {
    SdlTexture taller = CreatePage(renderer, {size.x, newRows});
    if (pixels) {
      pixels->pixels.resize(static_cast<size_t>(size.x) * newRows);
      pixels->size.y = newRows;
    } else if (!copier.CopyRows(*texture, *taller, rows)) {
      PaintAgain(newRows);
    }
    texture = std::move(taller);
    rows = wantedRows = newRows;
  }
};

AtlasPages::AtlasPages(SDL_Renderer& renderer)
    : _renderer(renderer),
      _copier(renderer),
      _white{.size = {1, 1}, .paint = [] { return Bitmap({1, 1}, 0xffffffff); }} {}

AtlasPages::~AtlasPages() = default;

void AtlasPages::BeginFrame() {
  if (++_frame > kUnseenFrames) _painted.clear();
  for (const auto& page : _pages) {
    if (page->pixels && _frame - page->grewInFrame > kFillingFrames) page->LetGoOfPixels();
  }
  DropUnseenPages();
  if (_baselineBytes == 0) _baselineBytes = Bytes();
  if (Bytes() > _baselineBytes + kSpareBytes) Clear();
}

void AtlasPages::DropUnseenPages() {
  std::erase_if(_lastSeen, [this](const auto& seen) {
    if (_frame - seen.second <= kUnseenFrames) return false;
    if (const auto place = _places.extract(seen.first)) DropOwnPage(place.mapped().levels.front().page);
    return true;
  });
}

void AtlasPages::DropOwnPage(const SDL_Texture* page) {
  // A part of a picture small enough to share a page keeps its room there until the scene goes.
  std::erase_if(_pages, [page](const auto& candidate) {
    return !candidate->grows && candidate->texture.get() == page;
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
  for (const auto& page : _pages) bytes += page->Bytes();
  return bytes;
}

bool AtlasPages::KeepsShownPart(const Texture& texture) {
  return LevelCount(texture) == 1 && NeedsOwnPage(texture.size + 2);
}

const AtlasPages::Place& AtlasPages::Find(const Texture* texture, float texelsPerPixel, const Rect& shown) {
  if (!texture) texture = &_white;
  const size_t levels = LevelCount(*texture);
  size_t level = 0;
  for (; level + 1 < levels && texelsPerPixel > kMaxTexelsPerPixel; ++level) texelsPerPixel /= 2;

  const auto [found, isNew] = _places.try_emplace(texture->key);
  Placed& placed = found->second;
  if (isNew) placed.levels.resize(levels);
  if (!placed.levels[level].page || !placed.held.Encloses(shown)) Upload(*texture, placed, level, shown);
  MarkSeen(texture);
  return placed.levels[level];
}

void AtlasPages::MarkSeen(const Texture* texture) {
  if (!texture) return;
  if (const auto seen = _lastSeen.find(texture->key); seen != _lastSeen.end()) seen->second = _frame;
}

AtlasPages::OpaqueRows AtlasPages::OpaqueRowsOf(const Texture* texture) const {
  return _places.at((texture ? texture : &_white)->key).opaqueRows;
}

void AtlasPages::Upload(const Texture& texture, Placed& placed, size_t level, const Rect& shown) {
  const bool first = std::ranges::none_of(placed.levels, &Place::page);
  auto painted = _painted.extract(texture.key);
  Bitmap bitmap = painted ? std::move(painted.mapped()) : texture.paint();
  if (first) placed.opaqueRows = FindOpaqueRows(bitmap);
  if (NeedsOwnPage(bitmap.size + 2)) _lastSeen[texture.key] = _frame;
  if (KeepsShownPart(texture)) {
    StoreShownPart(texture, bitmap, placed, first ? shown : kWhole);
    return;
  }
  for (size_t each = 0; each < level; ++each) bitmap = bitmap.Halved();
  placed.levels[level] = Store(bitmap, {texture.paint, level});
}

void AtlasPages::StoreShownPart(const Texture& texture, const Bitmap& bitmap, Placed& placed,
                                const Rect& shown) {
  Place& place = placed.levels.front();
  DropOwnPage(place.page);
  const Texels part = Texels::For(shown, bitmap.size);
  if (part.Count() == 0 || part.Count() > (1 - kLeastSavedShare) * bitmap.size.x * bitmap.size.y) {
    placed.held = kWhole;
    place = Store(bitmap, {texture.paint});
    return;
  }
  placed.held = part.Fractions(bitmap.size);
  place = Store(part.Of(bitmap), {texture.paint, 0, part});
  // Its corners stand for the whole picture's, beyond the part kept, so that the points within the part are
  // placed as before.
  const Rect& held = placed.held;
  const Vec2 scale = place.uv.Size() / held.Size();
  place.uv = {place.uv.min - held.min * scale, place.uv.min + (Vec2(1) - held.min) * scale};
}

AtlasPages::Place AtlasPages::Store(const Bitmap& bitmap, const Copy& copy) {
  // Alone on its page, a picture's edges are repeated by the page's own clamping.
  if (NeedsOwnPage(bitmap.size + 2)) {
    _pages.push_back(std::make_unique<Page>(_renderer, _copier, bitmap.size, false, _frame));
    return _pages.back()->TryStore(bitmap, 0, copy, _frame).value();
  }
  const Bitmap framed = bitmap.Extruded();
  const auto storeOn = [&](Page& page) {
    const SDL_Texture* before = page.texture.get();
    const int rowsBefore = page.rows;
    auto place = page.TryStore(framed, 1, copy, _frame);
    // A new page has no places to move.
    if (place && before && page.texture.get() != before)
      Moved(before, page.texture.get(), static_cast<float>(rowsBefore) / static_cast<float>(page.rows));
    return place;
  };
  for (const auto& page : _pages) {
    if (const auto place = storeOn(*page)) return *place;
  }
  _pages.push_back(std::make_unique<Page>(_renderer, _copier, Vec2Int(kPageSize), true, _frame));
  return storeOn(*_pages.back()).value();
}

void AtlasPages::StoreWaiting() {
  for (const auto& page : _pages) {
    const SDL_Texture* before = page->texture.get();
    const int rowsBefore = page->rows;
    if (page->StoreWaiting(_frame))
      Moved(before, page->texture.get(), static_cast<float>(rowsBefore) / static_cast<float>(page->rows));
  }
}

void AtlasPages::Moved(const SDL_Texture* from, SDL_Texture* to, float heightRatio) {
  for (auto& [key, placed] : _places) {
    for (Place& place : placed.levels) {
      if (place.page != from) continue;
      place.page = to;
      place.uv.min.y *= heightRatio;
      place.uv.max.y *= heightRatio;
    }
  }
}

}  // namespace Ostrel
