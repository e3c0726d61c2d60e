// A page of pictures: a texture that holds one large picture alone, or that many share. A shared page is
// packed as if it were square, but is only as tall as the rows in use, and grows at most once a frame, when
// the frame has found all its pictures.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <stb/stb_rect_pack.h>

#include "platform/engine/graphics/PageTextures.h"
#include "platform/engine/graphics/Texture.h"

namespace Ostrel {

/// How a picture that a shared page holds is painted again: `paint` gives what was stored of it, before it
/// was halved `halvings` times.
struct Repaint {
  std::function<Bitmap()> paint;
  size_t halvings = 0;

  /// With the repeated edge all round, as a shared page holds it.
  Bitmap Extruded() const;
};

class AtlasPage {
 public:
  static constexpr int kSharedWidth = 2048;

  /// Holds one picture of `size`, whose edge the texture's own clamping repeats.
  static std::unique_ptr<AtlasPage> Own(PageTextures& textures, Vec2Int size);
  /// Starts with no rows, and keeps its pixels while it fills.
  static std::unique_ptr<AtlasPage> Shared(PageTextures& textures, uint64_t frame);

  /// Packs `bitmap`, which `repaint` paints again, and returns the texels within its repeated edge,
  /// `edgeTexels` wide; none when it does not fit. A picture below the rows is in the texture once the page
  /// has grown.
  std::optional<Rect> Store(const Bitmap& bitmap, int edgeTexels, const Repaint& repaint);
  /// Grows to the rows that the pictures stored since it last grew need, making one taller texture. Its rows
  /// come from the pixels kept, or by the renderer copying them, or where it cannot, by painting the
  /// pictures again.
  void Grow(uint64_t frame);
  /// A scene's pictures are mostly seen in its first seconds: a page that has not grown since lets go of its
  /// pixels.
  void Settle(uint64_t frame);

  /// `texels` of the page in fractions of its texture, with v running down.
  Rect Uv(const Rect& texels) const;
  SDL_Texture* Texture() const { return _texture.get(); }
  bool IsShared() const { return _shared; }
  size_t Bytes() const;

 private:
  AtlasPage(PageTextures& textures, Vec2Int size, bool shared, uint64_t frame);

  /// Makes room for a picture whose lowest row is `bottom`: at once in the pixels kept, and in the texture
  /// once it grows.
  void WantRows(int bottom);
  void PutInTexture(const Bitmap& bitmap, const stbrp_rect& spot);
  void PutInPixels(const Bitmap& bitmap, const stbrp_rect& spot);
  /// Fills the texture that the page has grown into, which holds the rows copied, if any: from its pixels
  /// where it keeps them, and else with the pictures that waited.
  void Upload();
  /// Where the renderer cannot copy the rows: the page keeps its pixels again, until it has not grown for a
  /// while.
  void PaintAgain();

  PageTextures& _textures;
  Vec2Int _size;
  bool _shared;
  /// Those of the texture, and those that it is to have once it has grown.
  int _rows, _wantedRows;
  uint64_t _grewInFrame;
  std::vector<stbrp_node> _skyline;
  stbrp_context _packer{};
  SdlTexture _texture;
  /// What the texture holds, and what it is to hold once it has grown, while the page fills.
  std::optional<Bitmap> _pixels;
  /// Of a shared page: what lies where, to be painted again.
  std::vector<std::pair<Repaint, stbrp_rect>> _repaints;
  /// The pictures below the rows of a page that has let go of its pixels, which wait for it to grow.
  std::vector<std::pair<Bitmap, stbrp_rect>> _waiting;
};

}  // namespace Ostrel
