/*
 * Draws a sprite with a single list call while no bend is set, and otherwise as a grid of vertices
 * that is worked out again on every draw. Each grid line pairs a place in the node's rect with a
 * place in the picture, so borders and middle can stretch differently. The bend moves only
 * positions; the texture coordinates stay as the grid gave them.
 */
#include "platform/engine/effects/MeshImage.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/graphics/SpriteGrid.h"
#include "platform/engine/graphics/SpriteLibrary.h"
#include "platform/engine/templates/Attributes.h"

namespace Ostrel {

namespace {
struct GridLine {
  float fraction, inPicture;
};

/// Divides the borders and the middle each into cells no larger than an even grid's.
std::vector<GridLine> LinesOf(const SpriteGrid::Axis& axis, int cells) {
  std::vector<GridLine> lines;
  lines.reserve(cells + axis.lines.size());
  for (size_t band = 0; band < 3; ++band) {
    const float from = axis.lines[band], to = axis.lines[band + 1];
    // A band that shows part of the picture gets a cell even when it has no width. Otherwise the
    // band before it would run on into picture that belongs here.
    const float least = axis.inPicture[band] < axis.inPicture[band + 1] ? 1 : 0;
    // Taking off 0.01 keeps a rounding error from adding a cell: with 4 cells, a middle from 0.25
    // to 0.75 gives ceil(1.99), which is 2 steps.
    const float steps = std::max(least, std::ceil((to - from) * static_cast<float>(cells) - 0.01f));
    for (float step = 0; step < steps; ++step)
      lines.push_back(
          {Lerp(from, to, step / steps), Lerp(axis.inPicture[band], axis.inPicture[band + 1], step / steps)});
  }
  // Each band leaves its end to the start of the next, so the last end is added here.
  lines.push_back({1, 1});
  return lines;
}
}  // namespace

void MeshImage::SetSprite(std::string_view name) { _sprite = &Engine::Current().Sprites().Get(name); }

void MeshImage::Configure(const Attributes& attributes) {
  _sprite = attributes.GetSprite("sprite");
  _cells = glm::max(Vec2Int(attributes.Vector("cells", _cells)), 1);
  _borderScale = attributes.Number("borderScale", 1);
  SetColor(attributes.GetColor("color"));
}

// Takes over what the setters can change, except the bend, which is not passed on here.
void MeshImage::CopyFrom(const Component& original) {
  const auto& mesh = static_cast<const MeshImage&>(original);
  _sprite = mesh._sprite;
  SetColor(mesh.GetColor());
}

void MeshImage::Draw(const DrawContext& context) {
  if (!_sprite) return;
  const Color color = ColorIn(context);
  if (!_bend) {
    context.list.AddSprite(*_sprite, context.transform, context.rect, color, Blend::Normal, {{0, 0}, {1, 1}},
                           _borderScale);
    return;
  }

  const SpriteGrid grid(*_sprite, context.rect.Size(), _borderScale);
  const auto columns = LinesOf(grid.x, _cells.x), rows = LinesOf(grid.y, _cells.y);
  _vertices.clear();
  for (const GridLine& row : rows) {
    for (const GridLine& column : columns) {
      const Vec2 fraction(column.fraction, row.fraction);
      _vertices.push_back({context.transform.Apply(_bend(context.rect.At(fraction), fraction)),
                           _sprite->uv.At({column.inPicture, row.inPicture}), color});
    }
  }
  // Indices depend only on how many vertices there are each way, so a bend that changes every
  // frame can reuse them.
  if (const Vec2Int count(columns.size(), rows.size()); count != _indexedGrid)
    _indices = GridIndices(_indexedGrid = count);
  context.list.AddTriangles(_sprite->texture, _vertices, _indices);
}

}  // namespace Ostrel
