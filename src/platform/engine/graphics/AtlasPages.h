// Packs the pictures and glyphs that are actually seen into a few large pages of video memory, each page only
// as tall as what it holds, and each picture only in the sizes it is drawn at.
#pragma once

#include <memory>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/graphics/PageTextures.h"
#include "platform/engine/graphics/Sdl.h"
#include "platform/engine/graphics/Texture.h"

namespace Ostrel {

class AtlasPage;

class AtlasPages {
 public:
  /// The rows of a picture that are opaque all across, in fractions of its height from the top, which hide
  /// what lies under them. Filtering mixes in the rows beyond, so those next to a clear one do not count.
  struct OpaqueRows {
    float top = 0, bottom = 0;
    bool All() const { return top == 0 && bottom == 1; }
    bool Any() const { return top < bottom; }
  };
  /// Where a picture lies, and which of its rows are opaque.
  struct Place {
    SDL_Texture* page = nullptr;
    Rect uv;
    OpaqueRows opaqueRows;
  };

  static constexpr Rect kWhole{{0, 0}, {1, 1}};

  /// A picture that a frame draws. Null is plain white. `shown` is the part of it that the screen shows, in
  /// fractions of it with v running down: a picture with a page of its own keeps only that part, until a
  /// later frame shows more of it.
  struct Wanted {
    const Texture* texture = nullptr;
    float texelsPerPixel = 1;
    Rect shown = kWhole;
  };

  explicit AtlasPages(SDL_Renderer& renderer);
  ~AtlasPages();

  /// Gives memory back when much has gathered, or when a picture with a page of its own has not been seen
  /// for a while; that ends the places handed out before.
  void BeginFrame();
  void Clear();
  /// Pictures painted ahead, which stand in for painting their textures when those are first seen in the
  /// coming frames.
  void Adopt(PaintedBitmaps painted) { _painted = std::move(painted); }

  /// Where each of a frame's pictures lies, in the order given, in the copy that best suits its size on the
  /// screen; the places hold until the next call. A page that the pictures need more rows of grows once,
  /// when all of them are found.
  std::span<const Place> Find(std::span<const Wanted> pictures);
  /// Whether `Find` keeps only the part of the picture that is shown.
  static bool KeepsShownPart(const Texture& texture);
  /// Keeps a picture that has a page of its own from being let go while it is on screen, though this frame
  /// repaints none of it.
  void MarkSeen(const Texture* texture);
  /// How many textures the pages have been given: one as each is made, and one each time one grows.
  size_t TexturesMade() const { return _textures.Made(); }

 private:
  /// Where a copy of a picture lies on a page, in its texels.
  struct Spot {
    AtlasPage* page = nullptr;
    Rect texels;
  };
  struct Placed {
    /// From full size down, each half the one before. A size that no frame has drawn yet has no page.
    std::vector<Spot> levels;
    OpaqueRows opaqueRows;
    /// The part of the picture that its page of its own holds, in fractions of it.
    Rect held = kWhole;
  };

  /// Stores the picture in the size it is wanted at, when its page does not hold that yet.
  std::pair<const Placed*, size_t> Locate(const Wanted& picture);
  /// Stores the copy `level` of the picture, or for a picture with a page of its own, the `shown` part of it.
  void Upload(const Texture& texture, Placed& placed, size_t level, const Rect& shown);
  /// Stores the part of a picture that a frame shows, whole when that is most of it, on a page of its own.
  /// A part that falls short of what a later frame shows is not cut again: the next may show more still.
  void StoreShownPart(const Texture& texture, const Bitmap& bitmap, Placed& placed, const Rect& shown);
  /// `paint` paints the bitmap again, before it was halved `halvings` times.
  Spot Store(const Bitmap& bitmap, std::function<Bitmap()> paint, size_t halvings = 0);
  Place PlaceOf(const Placed& placed, size_t level) const;
  void DropUnseenPages();
  /// Drops `page` when it is one picture's own, not one that pictures share.
  void DropOwnPage(const AtlasPage* page);
  size_t Bytes() const;

  PageTextures _textures;
  const Texture _white;
  std::vector<std::unique_ptr<AtlasPage>> _pages;
  std::unordered_map<uint64_t, Placed> _places;
  PaintedBitmaps _painted;
  /// The frame in which each picture with a page of its own was last drawn, by texture key.
  std::unordered_map<uint64_t, uint64_t> _lastSeen;
  /// The number of the frame drawn.
  uint64_t _frame = 0;
  /// What the first frame after the last clearing needed: a screen that needs much must not clear again.
  size_t _baselineBytes = 0;
  /// Of the last `Find`: each picture's copy, and then where it lies.
  std::vector<std::pair<const Placed*, size_t>> _located;
  std::vector<Place> _found;
};

}  // namespace Ostrel
