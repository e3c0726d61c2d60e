// Turns a draw list into few draw calls: a shape joins an earlier call of its page when it overlaps nothing
// that is drawn in between.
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
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
  };
  static constexpr int kColumns = 24, kRows = 40;

  /// `area` is in fractions of the view.
  Batch& BatchFor(SDL_Texture* page, const Rect& area);

  /// Those from `_count` on are only kept for their memory.
  std::vector<Batch> _batches;
  size_t _count = 0;
  /// For each cell of a coarse grid over the view, the last batch that draws there.
  std::array<uint16_t, kColumns * kRows> _topmost{};
};

}  // namespace Ostrel
