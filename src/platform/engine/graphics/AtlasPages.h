// Packs the pictures and glyphs that are actually seen into a few large pages of video memory, each page only
// as tall as what it holds, and each picture only in the sizes it is drawn at.
#pragma once

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engine/graphics/Sdl.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/graphics/TextureCopier.h"

namespace Ostrel {

class AtlasPages {
 public:
  struct Place {
    SDL_Texture* page = nullptr;
    Rect uv;
  };
  /// The rows of a picture that are opaque all across, in fractions of its height from the top, which hide
  /// what lies under them. Filtering mixes in the rows beyond, so those next to a clear one do not count.
  struct OpaqueRows {
    float top = 0, bottom = 0;
    bool All() const { return top == 0 && bottom == 1; }
    bool Any() const { return top < bottom; }
  };

  static constexpr Rect kWhole{{0, 0}, {1, 1}};

  explicit AtlasPages(SDL_Renderer& renderer);
  ~AtlasPages();

  /// Gives memory back when much has gathered, or when a picture with a page of its own has not been seen
  /// for a while; that ends the places handed out before.
  void BeginFrame();
  void Clear();
  /// Pictures painted ahead, which stand in for painting their textures when those are first seen in the
  /// coming frames.
  void Adopt(PaintedBitmaps painted) { _painted = std::move(painted); }

  /// Where the copy of `texture` lies that best suits its size on the screen. Null is plain white. `shown`
  /// is the part of the picture that the screen shows, in fractions of it with v running down: a picture
  /// with a page of its own keeps only that part, until a later frame shows more of it. The place holds
  /// once the frame has found all its pictures and called `StoreWaiting`.
  const Place& Find(const Texture* texture, float texelsPerPixel, const Rect& shown = kWhole);
  /// Stores the pictures of this frame that wait for their page to grow, each page growing once, and moves
  /// the places on it.
  void StoreWaiting();
  /// Whether `Find` keeps only the part of the picture that is shown.
  static bool KeepsShownPart(const Texture& texture);
  /// Those of a texture that `Find` has placed.
  OpaqueRows OpaqueRowsOf(const Texture* texture) const;
  /// Keeps a picture that has a page of its own from being let go while it is on screen, though this frame
  /// repaints none of it.
  void MarkSeen(const Texture* texture);

 private:
  struct Copy;
  struct Page;
  struct Placed {
    /// From full size down, each half the one before. A size that no frame has drawn yet has no page.
    std::vector<Place> levels;
    OpaqueRows opaqueRows;
    /// The part of the picture that its page of its own holds, in fractions of it.
    Rect held = kWhole;
  };

  /// Stores the copy `level` of the picture, or for a picture with a page of its own, the `shown` part of it.
  void Upload(const Texture& texture, Placed& placed, size_t level, const Rect& shown);
  /// Stores the part of a picture that a frame shows, whole when that is most of it, on a page of its own.
  /// A part that falls short of what a later frame shows is not cut again: the next may show more still.
  void StoreShownPart(const Texture& texture, const Bitmap& bitmap, Placed& placed, const Rect& shown);
  void DropUnseenPages();
  /// Drops `page` when it is one picture's own, not one that pictures share.
  void DropOwnPage(const SDL_Texture* page);
  /// `copy` paints the bitmap again.
  Place Store(const Bitmap& bitmap, const Copy& copy);
  /// Points the places on a page that has grown to its new texture.
  void Moved(const SDL_Texture* from, SDL_Texture* to, float heightRatio);
  size_t Bytes() const;

  SDL_Renderer& _renderer;
  TextureCopier _copier;
  const Texture _white;
  std::vector<std::unique_ptr<Page>> _pages;
  std::unordered_map<uint64_t, Placed> _places;
  PaintedBitmaps _painted;
  /// The frame in which each picture with a page of its own was last drawn, by texture key.
  std::unordered_map<uint64_t, uint64_t> _lastSeen;
  uint64_t _frame = 0;
  /// What the first frame after the last clearing needed: a screen that needs much must not clear again.
  size_t _baselineBytes = 0;
};

}  // namespace Ostrel
