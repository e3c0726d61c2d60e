#include "platform/engine/graphics/AtlasPages.h"

#include <algorithm>

#include "platform/engine/graphics/AtlasPage.h"

namespace Ostrel {

namespace {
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
  return size.x * size.y > kMaxSharedPixels || std::max(size.x, size.y) > AtlasPage::kSharedWidth;
}

size_t LevelCount(const Texture& texture) {
  return texture.mipmapped && !NeedsOwnPage(texture.size) ? kLevels : 1;
}

/// The copy that suits a picture drawn with `texelsPerPixel`: the largest that does not shimmer.
size_t LevelFor(const Texture& texture, float texelsPerPixel) {
  const size_t levels = LevelCount(texture);
  size_t level = 0;
  for (; level + 1 < levels && texelsPerPixel > kMaxTexelsPerPixel; ++level) texelsPerPixel /= 2;
  return level;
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

AtlasPages::AtlasPages(SDL_Renderer& renderer)
    : _textures(renderer), _white{.size = {1, 1}, .paint = [] { return Bitmap({1, 1}, 0xffffffff); }} {}

AtlasPages::~AtlasPages() = default;

void AtlasPages::BeginFrame() {
  if (++_frame > kUnseenFrames) _painted.clear();
  for (const auto& page : _pages) page->Settle(_frame);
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

void AtlasPages::DropOwnPage(const AtlasPage* page) {
  // A part of a picture small enough to share a page keeps its room there until the scene goes.
  std::erase_if(_pages,
                [page](const auto& candidate) { return !candidate->IsShared() && candidate.get() == page; });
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

std::span<const AtlasPages::Place> AtlasPages::Find(std::span<const Wanted> pictures) {
  _located.clear();
  for (const Wanted& picture : pictures) _located.push_back(Locate(picture));
  for (const auto& page : _pages) page->Grow(_frame);
  _found.clear();
  for (const auto& [placed, level] : _located) _found.push_back(PlaceOf(*placed, level));
  return _found;
}

std::pair<const AtlasPages::Placed*, size_t> AtlasPages::Locate(const Wanted& picture) {
  const Texture& texture = picture.texture ? *picture.texture : _white;
  const size_t level = LevelFor(texture, picture.texelsPerPixel);
  const auto [found, isNew] = _places.try_emplace(texture.key);
  Placed& placed = found->second;
  if (isNew) placed.levels.resize(LevelCount(texture));
  if (!placed.levels[level].page || !placed.held.Encloses(picture.shown))
    Upload(texture, placed, level, picture.shown);
  MarkSeen(&texture);
  return {&placed, level};
}

void AtlasPages::MarkSeen(const Texture* texture) {
  if (!texture) return;
  if (const auto seen = _lastSeen.find(texture->key); seen != _lastSeen.end()) seen->second = _frame;
}

void AtlasPages::Upload(const Texture& texture, Placed& placed, size_t level, const Rect& shown) {
  const bool first = std::ranges::none_of(placed.levels, &Spot::page);
  auto painted = _painted.extract(texture.key);
  Bitmap bitmap = painted ? std::move(painted.mapped()) : texture.paint();
  if (first) placed.opaqueRows = FindOpaqueRows(bitmap);
  if (NeedsOwnPage(bitmap.size + 2)) _lastSeen[texture.key] = _frame;
  if (KeepsShownPart(texture)) {
    StoreShownPart(texture, bitmap, placed, first ? shown : kWhole);
    return;
  }
  for (size_t each = 0; each < level; ++each) bitmap = bitmap.Halved();
  placed.levels[level] = Store(bitmap, texture.paint, level);
}

void AtlasPages::StoreShownPart(const Texture& texture, const Bitmap& bitmap, Placed& placed,
                                const Rect& shown) {
  Spot& spot = placed.levels.front();
  DropOwnPage(spot.page);
  // None until the new copy is stored: where its page cannot be made, the picture is stored again when next
  // drawn, not drawn from the page just dropped.
  spot = {};
  const Texels part = Texels::For(shown, bitmap.size);
  if (part.Count() == 0 || part.Count() > (1 - kLeastSavedShare) * bitmap.size.x * bitmap.size.y) {
    placed.held = kWhole;
    spot = Store(bitmap, texture.paint);
    return;
  }
  placed.held = part.Fractions(bitmap.size);
  spot = Store(part.Of(bitmap), [paint = texture.paint, part] { return part.Of(paint()); });
}

AtlasPages::Spot AtlasPages::Store(const Bitmap& bitmap, std::function<Bitmap()> paint, size_t halvings) {
  const Repaint repaint{std::move(paint), halvings};
  // Alone on its page, a picture's edges are repeated by the page's own clamping.
  if (NeedsOwnPage(bitmap.size + 2)) {
    AtlasPage& page = *_pages.emplace_back(AtlasPage::Own(_textures, bitmap.size));
    return {&page, page.Store(bitmap, 0, repaint).value()};
  }
  const Bitmap extruded = bitmap.Extruded();
  for (const auto& page : _pages) {
    if (const auto texels = page->Store(extruded, 1, repaint)) return {page.get(), *texels};
  }
  AtlasPage& page = *_pages.emplace_back(AtlasPage::Shared(_textures, _frame));
  return {&page, page.Store(extruded, 1, repaint).value()};
}

AtlasPages::Place AtlasPages::PlaceOf(const Placed& placed, size_t level) const {
  const Spot& spot = placed.levels[level];
  Place place{spot.page->Texture(), spot.page->Uv(spot.texels), placed.opaqueRows};
  if (placed.held == kWhole) return place;
  // Its corners stand for the whole picture's, beyond the part kept, so that the points within the part are
  // placed as before.
  const Rect& held = placed.held;
  const Vec2 scale = place.uv.Size() / held.Size();
  place.uv = {place.uv.min - held.min * scale, place.uv.min + (Vec2(1) - held.min) * scale};
  return place;
}

}  // namespace Ostrel
