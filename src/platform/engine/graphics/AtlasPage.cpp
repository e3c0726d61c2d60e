#include "platform/engine/graphics/AtlasPage.h"

#include <algorithm>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace Ostrel {

namespace {
/// A shared page grows by as many rows at a time.
constexpr int kGrowthRows = 128;
/// Two seconds, in which a scene shows most of its pictures.
constexpr uint64_t kFillingFrames = 120;

void CopyInto(Bitmap& pixels, const Bitmap& bitmap, const stbrp_rect& spot) {
  for (int y = 0; y < spot.h; ++y) std::copy_n(bitmap.Row(y), spot.w, pixels.Row(spot.y + y) + spot.x);
}
}  // namespace

Bitmap Repaint::Extruded() const {
  Bitmap bitmap = paint();
  for (size_t each = 0; each < halvings; ++each) bitmap = bitmap.Halved();
  return bitmap.Extruded();
}

AtlasPage::AtlasPage(PageTextures& textures, Vec2Int size, bool shared, uint64_t frame)
    : _textures(textures),
      _size(size),
      _shared(shared),
      _rows(shared ? 0 : size.y),
      _wantedRows(_rows),
      _grewInFrame(frame),
      _skyline(size.x) {
  stbrp_init_target(&_packer, size.x, size.y, _skyline.data(), size.x);
  if (shared)
    _pixels.emplace(Vec2Int(size.x, 0));
  else
    _texture = textures.Make(size);
}

std::unique_ptr<AtlasPage> AtlasPage::Own(PageTextures& textures, Vec2Int size) {
  return std::unique_ptr<AtlasPage>(new AtlasPage(textures, size, false, 0));
}

std::unique_ptr<AtlasPage> AtlasPage::Shared(PageTextures& textures, uint64_t frame) {
  return std::unique_ptr<AtlasPage>(new AtlasPage(textures, Vec2Int(kSharedWidth), true, frame));
}

std::optional<Rect> AtlasPage::Store(const Bitmap& bitmap, int edgeTexels, const Repaint& repaint) {
  stbrp_rect spot{.w = bitmap.size.x, .h = bitmap.size.y};
  if (!stbrp_pack_rects(&_packer, &spot, 1)) return std::nullopt;
  const bool below = spot.y + spot.h > _rows;
  if (below) WantRows(spot.y + spot.h);
  if (_pixels) PutInPixels(bitmap, spot);
  if (!below)
    PutInTexture(bitmap, spot);
  else if (!_pixels)
    _waiting.emplace_back(bitmap, spot);
  if (_shared) _repaints.emplace_back(repaint, spot);
  const Vec2 corner(spot.x, spot.y);
  return Rect{corner + static_cast<float>(edgeTexels),
              corner + Vec2(bitmap.size) - static_cast<float>(edgeTexels)};
}

void AtlasPage::WantRows(int bottom) {
  _wantedRows = std::max(_wantedRows, (bottom + kGrowthRows - 1) / kGrowthRows * kGrowthRows);
  if (!_pixels || _pixels->size.y >= _wantedRows) return;
  _pixels->pixels.resize(static_cast<size_t>(_size.x) * _wantedRows);
  _pixels->size.y = _wantedRows;
}

void AtlasPage::Grow(uint64_t frame) {
  if (_wantedRows == _rows) return;
  SdlTexture taller = _textures.Make({_size.x, _wantedRows});
  if (!_pixels && !_textures.CopyRows(*_texture, *taller, _rows)) PaintAgain();
  // Nothing has been drawn with the old texture yet in this frame, so it can go at once.
  _texture = std::move(taller);
  _rows = _wantedRows;
  _grewInFrame = frame;
  Upload();
}

void AtlasPage::Upload() {
  for (const auto& [bitmap, spot] : _waiting) {
    if (_pixels)
      PutInPixels(bitmap, spot);
    else
      PutInTexture(bitmap, spot);
  }
  _waiting.clear();
  if (_pixels) SDL_UpdateTexture(_texture.get(), nullptr, _pixels->Row(0), _size.x * 4);
}

void AtlasPage::PaintAgain() {
  // Kept only once all are painted: pixels that a painter's failure left half filled would be taken for the
  // page's own in the next frame.
  Bitmap pixels(Vec2Int(_size.x, _wantedRows));
  // Those below the rows wait with their own pixels.
  for (const auto& [repaint, spot] : _repaints) {
    if (spot.y + spot.h <= _rows) CopyInto(pixels, repaint.Extruded(), spot);
  }
  _pixels = std::move(pixels);
}

void AtlasPage::Settle(uint64_t frame) {
  // Pixels that hold more rows than the texture are all there is of the pictures below its rows.
  if (_pixels && _wantedRows == _rows && frame - _grewInFrame > kFillingFrames) _pixels.reset();
}

Rect AtlasPage::Uv(const Rect& texels) const {
  const Vec2 size(_size.x, _rows);
  return {texels.min / size, texels.max / size};
}

size_t AtlasPage::Bytes() const {
  return size_t{4} * _size.x * _rows + (_pixels ? _pixels->pixels.size() * 4 : 0);
}

void AtlasPage::PutInTexture(const Bitmap& bitmap, const stbrp_rect& spot) {
  const SDL_Rect area{spot.x, spot.y, spot.w, spot.h};
  SDL_UpdateTexture(_texture.get(), &area, bitmap.Row(0), bitmap.size.x * 4);
}

void AtlasPage::PutInPixels(const Bitmap& bitmap, const stbrp_rect& spot) {
  CopyInto(*_pixels, bitmap, spot);
}

}  // namespace Ostrel
