// Packs the pictures and glyphs that are actually seen into a few large pages of video memory.
#pragma once

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engine/graphics/Sdl.h"
#include "platform/engine/graphics/Texture.h"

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

  explicit AtlasPages(SDL_Renderer& renderer);
  ~AtlasPages();

  /// Gives memory back when much has gathered, or when a picture with a page of its own has not been seen
  /// for a while; that ends the places handed out before.
  void BeginFrame();
  void Clear();
  /// Pictures painted ahead, which stand in for painting their textures when those are first seen in the
  /// coming frames.
  void Adopt(PaintedBitmaps painted) { _painted = std::move(painted); }

  /// Where the copy of `texture` lies that best suits its size on the screen. Null is plain white.
  const Place& Find(const Texture* texture, float texelsPerPixel);
  /// Those of a texture that `Find` has placed.
  OpaqueRows OpaqueRowsOf(const Texture* texture) const;
  /// Keeps a picture that has a page of its own from being let go while it is on screen, though this frame
  /// repaints none of it.
  void MarkSeen(const Texture* texture);

 private:
  struct Page;
  struct Placed {
    /// From full size down, each half the one before.
    std::vector<Place> levels;
    OpaqueRows opaqueRows;
  };

  Placed Upload(const Texture& texture);
  void DropUnseenPages();
  Place Store(const Bitmap& bitmap);
  size_t Bytes() const;

  SDL_Renderer& _renderer;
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
