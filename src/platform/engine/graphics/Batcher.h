// Turns a draw list into few draw calls: a shape joins an earlier call of its page when it overlaps nothing
// that is drawn in between. A shape wholly under an opaque rectangle drawn after it is left out, and opaque
// shapes are drawn without blending, which lets a rasteriser forget what lay under them.
#pragma once

#include <array>
#include <vector>

#include "platform/engine/graphics/AtlasPages.h"
#include "platform/engine/graphics/DrawList.h"

namespace Ostrel {

class Batcher {
 public:
  /// Draws the shapes that reach into `area`, a part of `view`, and returns the number of draw calls.
  size_t Draw(const DrawList& list, const Rect& view, const Rect& area, Vec2Int pixelSize, AtlasPages& pages,
              SDL_Renderer& renderer);

 private:
  struct Batch {
    SDL_Texture* page = nullptr;
    bool opaque = false;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
  };
  /// Turns points of the canvas and of a picture into those of the window and of the picture's page.
  struct Placing {
    const Rect& view;
    Vec2 scale;
    SDL_Texture* page;
    const Rect& uv;
  };
  static constexpr int kColumns = 24, kRows = 40;
  /// Opaque rectangles that are looked for over each shape: the largest.
  static constexpr size_t kMostCovers = 4;

  /// Marks the shapes whose part within `area` an opaque rectangle drawn after them covers.
  void FindHidden(const DrawList& list, const Rect& area, const AtlasPages& pages);
  void Add(const Placing& placing, bool opaque, std::span<const DrawList::Point> points,
           std::span<const int> indices);
  /// `area` is in fractions of the view.
  Batch& BatchFor(SDL_Texture* page, bool opaque, const Rect& area);

  /// Those from `_count` on are only kept for their memory.
  std::vector<Batch> _batches;
  size_t _count = 0;
  /// For each cell of a coarse grid over the view, the last batch that draws there.
  std::array<uint16_t, kColumns * kRows> _topmost{};
  /// For each shape of the list, where its picture lies; none when it is not drawn in the area.
  std::vector<const AtlasPages::Place*> _places;
  std::vector<bool> _hidden;
  std::vector<Rect> _covers;
};

}  // namespace Ostrel
