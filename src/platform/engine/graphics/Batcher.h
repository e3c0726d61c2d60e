// Turns a draw list into few draw calls: a shape joins an earlier call of its page when it overlaps nothing
// that is drawn in between. A shape wholly under an opaque rectangle drawn after it is left out, and opaque
// shapes are drawn without blending, which lets a rasteriser forget what lay under them. When only some areas
// of the window are drawn again, each shape is cut to those it reaches, so that the areas share their calls.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "platform/engine/graphics/AtlasPages.h"
#include "platform/engine/graphics/DrawList.h"

namespace Ostrel {

class Batcher {
 public:
  /// How many areas one draw can be given.
  static constexpr size_t kMostAreas = 64;

  /// Draws what lies in the `areas` of the window, at most `kMostAreas` rectangles of its pixels counted from
  /// its bottom left that do not overlap, and returns the number of draw calls.
  size_t Draw(const DrawList& list, const Rect& view, std::span<const Rect> areas, Vec2Int pixelSize,
              AtlasPages& pages, SDL_Renderer& renderer);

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
    const AtlasPages::Place& place;
  };
  static constexpr int kColumns = 24, kRows = 40;
  /// Opaque rectangles that are looked for over each shape: the largest.
  static constexpr size_t kMostCovers = 4;

  /// One of the areas drawn: in the canvas, and in the window's pixels counted from its top left. None when
  /// it is the whole window, which needs no cutting.
  struct Area {
    Rect canvas;
    std::optional<Rect> pixels;
  };
  using AreaSet = uint64_t;

  /// The part of a picture that the view shows of it, for a picture that is kept only in part.
  struct ShownPart {
    uint64_t key;
    Rect part;
  };

  /// The areas in the canvas, and in the window's pixels.
  void FindAreas(const Rect& view, std::span<const Rect> areas, Vec2 scale, Vec2Int pixelSize);
  /// Finds the areas that each shape shows in, and where the pictures of those that show lie.
  void PlacePictures(const DrawList& list, const Rect& view, float pixelsPerUnit, AtlasPages& pages);
  void FindShownParts(const DrawList& list, const Rect& view);
  /// The whole picture when no shape keeps a part of it.
  const Rect& ShownPartOf(uint64_t textureKey) const;
  /// Takes out of the shapes' areas the one, `area`, where an opaque rectangle drawn after them covers them.
  void FindHidden(const DrawList& list, size_t area);
  void AddShapes(const DrawList& list, const Rect& view, Vec2 scale);
  /// Adds the shape to the batches, in each of the areas `shownIn`, its opaque rows apart.
  void AddShape(const DrawList& list, const DrawList::Shape& shape, const Placing& placing, AreaSet shownIn);
  void Add(const Placing& placing, bool opaque, std::span<const DrawList::Point> points,
           std::span<const int> indices, const Area& area);
  /// Adds the part of each triangle within `pixels` to the batch.
  void AddCut(Batch& batch, std::span<const SDL_Vertex> vertices, std::span<const int> indices,
              const Rect& pixels);
  /// `area` is in fractions of the view.
  Batch& BatchFor(SDL_Texture* page, bool opaque, const Rect& area);
  void DrawBatches(SDL_Renderer& renderer);

  /// Those from `_count` on are only kept for their memory.
  std::vector<Batch> _batches;
  size_t _count = 0;
  /// For each cell of a coarse grid over the view, the last batch that draws there.
  std::array<uint16_t, size_t{kColumns} * kRows> _topmost{};
  /// For each shape of the list, where its picture lies; none when it reaches none of the areas.
  std::vector<const AtlasPages::Place*> _places;
  /// The pictures of the shapes that reach an area, in their order.
  std::vector<AtlasPages::Wanted> _wanted;
  std::vector<Area> _areas;
  /// For each shape of the list, the areas that it shows in.
  std::vector<AreaSet> _shownIn;
  std::vector<Rect> _covers;
  std::vector<ShownPart> _shownParts;
  /// Scratch for a shape's points in the window.
  std::vector<SDL_Vertex> _placed;
};

}  // namespace Ostrel
