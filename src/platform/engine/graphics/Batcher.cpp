/*
 * Sorts the shapes of a draw list into batches of triangles, one batch for each change of page or
 * blending, and gives them to SDL in order. One draw runs in fixed steps that pass their results
 * on in the members: the areas are worked out, each shape gets a set of area bits and a place on a
 * page, covered shapes lose bits, and what is left is cut and added to batches. The places point
 * into storage of the atlas pages, so they serve only within the draw that asked for them. Canvas
 * heights run up, while window pixels and picture rows run down, so the vertical axis is flipped
 * on the way.
 */
#include "platform/engine/graphics/Batcher.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/graphics/ConvexPolygon.h"

namespace Ostrel {

namespace {
using Shape = DrawList::Shape;
using Point = DrawList::Point;

// Both triangles share the diagonal from point 0 to point 2. Code that tests for these indices can
// rely on points 0 to 3 running in turn around the quad.
constexpr std::array kQuadIndices{0, 1, 2, 0, 2, 3};

/// Neither faded nor added light, so that an opaque picture stays opaque.
bool IsSolid(std::span<const Point> points) {
  return std::ranges::all_of(points, [](const Point& point) { return point.color[3] == 0xff; });
}

/// Whether the shape is an upright quad that fills its bounds, as a sprite that is not turned does: its
/// points are the four corners of its bounds, in turn around them, and its two triangles share a diagonal.
bool FillsBounds(std::span<const Point> points, std::span<const int> indices, const Rect& bounds) {
  if (points.size() != 4 || !std::ranges::equal(indices, kQuadIndices)) return false;
  const auto corner = [&](const Point& point) {
    const Vec2& at = point.position;
    // The comparison is exact, since the bounds are expected to be taken from these very points. A
    // point on an edge but not at a corner gives -1.
    const bool right = at.x == bounds.max.x, top = at.y == bounds.max.y;
    if ((!right && at.x != bounds.min.x) || (!top && at.y != bounds.min.y)) return -1;
    // Numbered in turn around the bounds, so that opposite corners differ by two.
    return top ? (right ? 2 : 3) : (right ? 1 : 0);
  };
  const std::array corners{corner(points[0]), corner(points[1]), corner(points[2]), corner(points[3])};
  if (std::ranges::any_of(corners, [](int each) { return each < 0; })) return false;
  // Any starting corner and either direction will do: 1, 2, 3, 0 passes, as 1 and 3 are opposite
  // and so are 2 and 0. The last two tests reject quads folded onto a diagonal, such as 0, 0, 2, 2
  // or 0, 2, 2, 0, which pass the first two but cover nothing.
  return (corners[0] + 2) % 4 == corners[2] && (corners[1] + 2) % 4 == corners[3] &&
         corners[0] != corners[1] && corners[0] != corners[3];
}

// Tells ConvexPolygon how to read and mix window vertices. A corner made by a cut needs its own
// color and texture position as well, or the picture would shift along the cut edge.
struct WindowCorners {
  using Corner = SDL_Vertex;
  static Vec2 PositionOf(const SDL_Vertex& vertex) { return {vertex.position.x, vertex.position.y}; }
  static SDL_Vertex Mix(const SDL_Vertex& from, const SDL_Vertex& to, float t) {
    const auto byte = [t](Uint8 low, Uint8 high) {
      // Rounds to the nearest value, because the cast alone cuts off the fraction: a mix of 254.9
      // would become 254, and a full alpha could be lost.
      return static_cast<Uint8>(std::lround(Lerp(static_cast<float>(low), static_cast<float>(high), t)));
    };
    return {{Lerp(from.position.x, to.position.x, t), Lerp(from.position.y, to.position.y, t)},
            {byte(from.color.r, to.color.r), byte(from.color.g, to.color.g), byte(from.color.b, to.color.b),
             byte(from.color.a, to.color.a)},
            {Lerp(from.tex_coord.x, to.tex_coord.x, t), Lerp(from.tex_coord.y, to.tex_coord.y, t)}};
  }
};

/// A shape's points cut to the view, for the part of its picture that shows.
struct PictureCorners {
  using Corner = Point;
  static Vec2 PositionOf(const Point& point) { return point.position; }
  static Point Mix(const Point& from, const Point& to, float t) {
    // The color is not mixed, because PartInView reads only the picture positions of the result.
    return {glm::mix(from.position, to.position, t), glm::mix(from.uv, to.uv, t), from.color};
  }
};

/// The part of the shape's picture that shows within `view`, in fractions of the picture; none when no part
/// does.
std::optional<Rect> PartInView(std::span<const Point> points, std::span<const int> indices,
                               const Rect& view) {
  std::optional<Rect> shown;
  for (size_t corner = 0; corner + 2 < indices.size(); corner += 3) {
    const auto piece =
        ConvexPolygon<PictureCorners>{
            {points[indices[corner]], points[indices[corner + 1]], points[indices[corner + 2]]}, 3}
            .Within(view);
    if (piece.count < 3) continue;
    // The picture runs evenly across a triangle, so its extremes within the cut piece lie at the
    // piece's corners.
    const Rect part = BoundsOf(std::span(piece.corners).first(piece.count), &Point::uv);
    shown = shown ? shown->Union(part) : part;
  }
  return shown;
}

/// Exact at both ends, so that the pieces of a quad meet its corners.
template <class T>
T Between(T from, T to, float t) {
  return t < 0.5f ? from + (to - from) * t : to - (to - from) * (1 - t);
}

/// A quad whose picture runs across it and up it in a straight line, as a sprite's does, cut across where
/// the opaque rows of its picture begin and end. Each piece is drawn as the whole would be there.
struct Pieces {
  std::array<std::array<Point, 4>, 3> quads;
  size_t count = 0;
  /// The piece, if any, that shows only opaque rows.
  std::optional<size_t> opaque;

  // No pieces means that the caller draws the shape whole. That is also the answer when all rows
  // or none are opaque, as cutting would gain nothing.
  static Pieces Of(std::span<const Point> points, std::span<const int> indices,
                   const AtlasPages::OpaqueRows& rows) {
    Pieces pieces;
    if (!rows.Any() || rows.All() || points.size() != 4 || !std::ranges::equal(indices, kQuadIndices))
      return pieces;
    const std::array quad{points[0], points[1], points[2], points[3]};
    const bool across = quad[0].uv.y == quad[1].uv.y && quad[3].uv.y == quad[2].uv.y &&
                        quad[0].uv.x == quad[3].uv.x && quad[1].uv.x == quad[2].uv.x;
    // A cut point takes its color from the lower edge, which is right only when all four corners
    // have the same one.
    const bool oneColor = std::ranges::all_of(quad, [&](const Point& p) { return p.color == quad[0].color; });
    const float from = quad[0].uv.y, to = quad[3].uv.y;
    // Equal rows at both edges would make the divisions below divide by zero.
    if (!across || !oneColor || from == to) return pieces;

    // Where the opaque rows begin and end, up the quad from its lower edge, with the row of the picture
    // there.
    struct Cut {
      float t, v;
    };
    // With opaque rows from 0.25 to 0.75 on a quad that runs from row 1 at its lower edge to row
    // 0, the cuts come to 0.75 and 0.25. The swap below puts them in order up the quad: 0, 0.25,
    // 0.75, 1.
    std::array<Cut, 4> cuts{{{0, from},
                             {(rows.top - from) / (to - from), rows.top},
                             {(rows.bottom - from) / (to - from), rows.bottom},
                             {1, to}}};
    if (cuts[1].t > cuts[2].t) std::swap(cuts[1], cuts[2]);
    // The quad may show only some rows of its picture. If it runs from row 1 to 0.8, the same
    // opaque rows give cuts at 1.25 and 3.75, all beyond its upper edge, so no piece would be
    // opaque.
    if (cuts[1].t >= 1 || cuts[2].t <= 0) return pieces;
    for (Cut& cut : cuts) {
      // Takes over the row together with the height, so that a cut beyond the quad ends on the row
      // its edge really shows.
      if (cut.t <= 0) cut = cuts[0];
      if (cut.t >= 1) cut = cuts[3];
    }
    const auto at = [&](const Cut& cut, size_t side) {
      // Points 0 and 3 are the ends of one side and points 1 and 2 those of the other, so 3 - side
      // is the point above.
      const Point &low = quad[side], &high = quad[3 - side];
      return Point{Between(low.position, high.position, cut.t), {low.uv.x, cut.v}, low.color};
    };
    for (size_t i = 0; i < 3; ++i) {
      if (cuts[i].t >= cuts[i + 1].t) continue;
      // The middle span is the opaque one, but its index depends on whether the span below it was
      // empty: it is 0 when the opaque rows start at the lower edge, otherwise 1.
      if (i == 1) pieces.opaque = pieces.count;
      pieces.quads[pieces.count++] = {at(cuts[i], 0), at(cuts[i], 1), at(cuts[i + 1], 1), at(cuts[i + 1], 0)};
    }
    return pieces;
  }
};
}  // namespace

// Finding what is hidden needs the opaque rows that come with the places, and adding shapes needs
// the bits that are left after that, so these steps cannot change places.
size_t Batcher::Draw(const DrawList& list, const Rect& view, std::span<const Rect> areas, Vec2Int pixelSize,
                     AtlasPages& pages, SDL_Renderer& renderer) {
  _count = 0;
  // Zero lets a shape over an untouched cell join any batch from the first one on.
  _topmost.fill(0);
  const Vec2 scale = Vec2(pixelSize) / view.Size();
  FindAreas(view, areas, scale, pixelSize);
  PlacePictures(list, view, scale.x, pages);
  // A hidden picture is placed all the same, so that it is ready when what hides it goes.
  for (size_t area = 0; area < _areas.size(); ++area) FindHidden(list, area);
  AddShapes(list, view, scale);
  DrawBatches(renderer);
  return _count;
}

void Batcher::FindAreas(const Rect& view, std::span<const Rect> areas, Vec2 scale, Vec2Int pixelSize) {
  const Rect window{{0, 0}, Vec2(pixelSize)};
  _areas.clear();
  for (const Rect& area : areas) {
    const Rect canvas{view.min + area.min / scale, view.min + area.max / scale};
    // Turns heights counted from the bottom into heights counted from the top: in a window 600
    // pixels high, an area from 100 to 150 becomes one from 450 to 500.
    const Rect fromTop{{area.min.x, window.max.y - area.max.y}, {area.max.x, window.max.y - area.min.y}};
    _areas.push_back({canvas, area.Encloses(window) ? std::nullopt : std::optional(fromTop)});
  }
}

void Batcher::PlacePictures(const DrawList& list, const Rect& view, float pixelsPerUnit, AtlasPages& pages) {
  const auto shapes = list.Shapes();
  FindShownParts(list, view);
  _shownIn.assign(shapes.size(), 0);
  _wanted.clear();
  for (size_t i = 0; i < shapes.size(); ++i) {
    const Shape& shape = shapes[i];
    for (size_t area = 0; area < _areas.size(); ++area) {
      // Each area has one bit of a 64-bit set, which is why a draw takes at most 64 areas; a
      // larger shift would be undefined.
      if (shape.bounds.Overlaps(_areas[area].canvas)) _shownIn[i] |= AreaSet{1} << area;
    }
    // Dividing gives texels for each pixel: 4 texels a unit at 2 pixels a unit make 2, from which
    // the pages choose the size of the copy.
    if (_shownIn[i])
      _wanted.push_back({shape.texture, shape.texelsPerUnit / pixelsPerUnit, ShownPartOf(shape.textureKey)});
    else if (shape.bounds.Overlaps(view))
      pages.MarkSeen(shape.texture);
  }
  const auto found = pages.Find(_wanted);
  _places.assign(shapes.size(), nullptr);
  // The places come back only for the shapes that were asked for, so this must use the same test
  // as the loop above, with the bits unchanged in between.
  for (size_t i = 0, next = 0; i < shapes.size(); ++i) {
    if (_shownIn[i]) _places[i] = &found[next++];
  }
}

void Batcher::AddShapes(const DrawList& list, const Rect& view, Vec2 scale) {
  const auto shapes = list.Shapes();
  for (size_t i = 0; i < shapes.size(); ++i) {
    if (_shownIn[i]) AddShape(list, shapes[i], {view, scale, *_places[i]}, _shownIn[i]);
  }
}

void Batcher::AddShape(const DrawList& list, const Shape& shape, const Placing& placing, AreaSet shownIn) {
  const auto points = list.PointsOf(shape);
  const bool solid = IsSolid(points);
  const AtlasPages::OpaqueRows& rows = placing.place.opaqueRows;
  // A shape that is faded anywhere must be blended throughout, so cutting out its opaque rows
  // would only add vertices.
  const Pieces pieces = solid ? Pieces::Of(points, list.IndicesOf(shape), rows) : Pieces{};
  for (size_t area = 0; area < _areas.size(); ++area) {
    if (!(shownIn >> area & 1)) continue;
    for (size_t piece = 0; piece < pieces.count; ++piece) {
      Add(placing, pieces.opaque == piece, pieces.quads[piece], kQuadIndices, _areas[area]);
    }
    if (pieces.count == 0) Add(placing, solid && rows.All(), points, list.IndicesOf(shape), _areas[area]);
  }
}

void Batcher::DrawBatches(SDL_Renderer& renderer) {
  for (auto& [page, opaque, vertices, indices] : std::span(_batches).first(_count)) {
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    if (opaque) {
      // The blend mode belongs to the texture, which blended batches of the same page use too, so
      // it is put back after the call.
      SDL_GetTextureBlendMode(page, &blend);
      SDL_SetTextureBlendMode(page, SDL_BLENDMODE_NONE);
    }
    SDL_RenderGeometry(&renderer, page, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
    if (opaque) SDL_SetTextureBlendMode(page, blend);
  }
}

void Batcher::Add(const Placing& placing, bool opaque, std::span<const Point> points,
                  std::span<const int> indices, const Area& area) {
  const Rect& view = placing.view;
  const Rect seen = BoundsOf(points, &Point::position).Intersection(view).Intersection(area.canvas);
  if (seen.Area() <= 0) return;
  Batch& batch = BatchFor(placing.place.page, opaque,
                          {(seen.min - view.min) / view.Size(), (seen.max - view.min) / view.Size()});
  _placed.clear();
  const Rect& uv = placing.place.uv;
  const Vec2 uvSize = uv.Size();
  for (const auto& [position, inTexture, color] : points) {
    _placed.push_back(
        {{(position.x - view.min.x) * placing.scale.x, (view.max.y - position.y) * placing.scale.y},
         {color[0], color[1], color[2], color[3]},
         {uv.min.x + inTexture.x * uvSize.x, uv.min.y + inTexture.y * uvSize.y}});
  }
  // The part of a picture that is kept is all that the window shows, but the corners of a shape that reach
  // beyond the window lie beyond the page, where the renderer takes no points.
  const bool beyondPage = uv.min.x < 0 || uv.min.y < 0 || uv.max.x > 1 || uv.max.y > 1;
  const std::optional<Rect> cut = area.pixels  ? area.pixels
                                  : beyondPage ? std::optional(Rect{{0, 0}, view.Size() * placing.scale})
                                               : std::nullopt;
  // Cutting works triangle by triangle and can add vertices, so a shape that lies wholly inside is
  // copied as it is.
  if (cut && !cut->Encloses(BoundsOf(_placed, &WindowCorners::PositionOf))) {
    AddCut(batch, _placed, indices, *cut);
    return;
  }
  // Indices count from the shape's own first point and must be moved past the vertices already
  // there: after 8 vertices, 0, 1, 2 become 8, 9, 10. The count is therefore read before the new
  // vertices go in.
  const int first = static_cast<int>(batch.vertices.size());
  for (const int index : indices) batch.indices.push_back(first + index);
  batch.vertices.insert(batch.vertices.end(), _placed.begin(), _placed.end());
}

void Batcher::AddCut(Batch& batch, std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                     const Rect& pixels) {
  for (size_t corner = 0; corner + 2 < indices.size(); corner += 3) {
    const auto piece =
        ConvexPolygon<WindowCorners>{
            {vertices[indices[corner]], vertices[indices[corner + 1]], vertices[indices[corner + 2]]}, 3}
            .Within(pixels);
    if (piece.count < 3) continue;  // It only touches the area.
    const int first = static_cast<int>(batch.vertices.size());
    // The cut piece is convex, so a fan from its first corner fills it: five corners give 0-1-2,
    // 0-2-3 and 0-3-4.
    for (int point = 2; point < static_cast<int>(piece.count); ++point)
      batch.indices.insert(batch.indices.end(), {first, first + point - 1, first + point});
    batch.vertices.insert(batch.vertices.end(), piece.corners.begin(), piece.corners.begin() + piece.count);
  }
}

void Batcher::FindShownParts(const DrawList& list, const Rect& view) {
  _shownParts.clear();
  // Looks at the whole view, not just the areas drawn again. A part cut to one area would fall
  // short as soon as another is drawn, and the picture would have to be stored again.
  for (const Shape& shape : list.Shapes()) {
    if (!shape.texture || !AtlasPages::KeepsShownPart(*shape.texture) || !shape.bounds.Overlaps(view))
      continue;
    const auto part = PartInView(list.PointsOf(shape), list.IndicesOf(shape), view);
    if (!part) continue;
    const auto known = std::ranges::find(_shownParts, shape.textureKey, &ShownPart::key);
    if (known == _shownParts.end())
      _shownParts.push_back({shape.textureKey, *part});
    else
      known->part = known->part.Union(*part);
  }
}

const Rect& Batcher::ShownPartOf(uint64_t textureKey) const {
  const auto known = std::ranges::find(_shownParts, textureKey, &ShownPart::key);
  return known == _shownParts.end() ? AtlasPages::kWhole : known->part;
}

void Batcher::FindHidden(const DrawList& list, size_t area) {
  const auto shapes = list.Shapes();
  const AreaSet in = AreaSet{1} << area;
  const Rect& within = _areas[area].canvas;
  _covers.clear();
  // Runs from the last shape drawn to the first, so that the covers gathered so far all lie above
  // the shape being tested.
  for (size_t i = shapes.size(); i-- > 0;) {
    if (!(_shownIn[i] & in)) continue;
    const Shape& shape = shapes[i];
    const Rect seen = shape.bounds.Intersection(within);
    // One cover has to hide the shape alone; two that hide it only together do not count. A hidden
    // shape adds no cover, as its own would lie within the one that hides it.
    if (std::ranges::any_of(_covers, [&](const Rect& cover) { return cover.Encloses(seen); })) {
      _shownIn[i] &= ~in;
      continue;
    }
    const auto points = list.PointsOf(shape);
    if (!IsSolid(points) || !FillsBounds(points, list.IndicesOf(shape), shape.bounds)) continue;
    const AtlasPages::OpaqueRows& rows = _places[i]->opaqueRows;
    const Pieces pieces = Pieces::Of(points, list.IndicesOf(shape), rows);
    const Rect cover = rows.All() ? seen
                       : pieces.opaque
                           ? BoundsOf(pieces.quads[*pieces.opaque], &Point::position).Intersection(within)
                           : Rect{};
    if (cover.Area() <= 0) continue;
    if (_covers.size() < kMostCovers) {
      _covers.push_back(cover);
      continue;
    }
    // Large covers hide more, so a new one takes the place of the smallest: with areas 9, 6, 4 and
    // 2 kept, a cover of 5 replaces the 2.
    const auto smallest = std::ranges::min_element(_covers, {}, &Rect::Area);
    if (smallest->Area() < cover.Area()) *smallest = cover;
  }
}

Batcher::Batch& Batcher::BatchFor(SDL_Texture* page, bool opaque, const Rect& area) {
  const auto cell = [](float fraction, int cells) {
    // A fraction of exactly 1 would land one past the last cell: of 24 columns it gives 24, which
    // is brought back to 23.
    return std::min(static_cast<int>(fraction * cells), cells - 1);
  };
  const int left = cell(area.min.x, kColumns), right = cell(area.max.x, kColumns);
  const int bottom = cell(area.min.y, kRows), top = cell(area.max.y, kRows);

  // The search starts at the highest batch in the cells touched, since joining an earlier one
  // would draw the shape beneath what is already there. Joining that batch itself is fine, as its
  // triangles are drawn in the order added. If batch 0 has page A and batch 1 page B, a shape of
  // page A over cells marked 1 starts batch 2, but over cells marked 0 it joins batch 0.
  size_t index = 0;
  for (int row = bottom; row <= top; ++row) {
    for (int column = left; column <= right; ++column)
      index = std::max<size_t>(index, _topmost[row * kColumns + column]);
  }
  while (index < _count && (_batches[index].page != page || _batches[index].opaque != opaque)) ++index;
  // The chosen batch is no lower than any mark in these cells, so marks only rise during a draw.
  for (int row = bottom; row <= top; ++row)
    std::fill_n(&_topmost[row * kColumns + left], right - left + 1, index);

  if (index == _count) {
    // Batches of earlier draws are used again, so they are emptied here but keep their memory.
    // Growing the list can move the batches, so a returned reference holds only until the next
    // call.
    if (++_count > _batches.size()) _batches.emplace_back();
    _batches[index].page = page;
    _batches[index].opaque = opaque;
    _batches[index].vertices.clear();
    _batches[index].indices.clear();
  }
  return _batches[index];
}

}  // namespace Ostrel
