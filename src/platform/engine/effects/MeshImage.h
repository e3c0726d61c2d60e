// A sprite, nine-slice or not, stretched over its node on a grid of triangles that code can bend.
#pragma once

#include <functional>

#include "platform/engine/graphics/DrawList.h"
#include "platform/engine/widgets/Graphic.h"

namespace Ostrel {

class MeshImage : public Graphic {
 public:
  /// Moves a point of the node's space. `fraction` runs from (0, 0) at the bottom left to (1, 1).
  using Bend = std::function<Vec2(Vec2 point, Vec2 fraction)>;

  const Sprite* GetSprite() const { return _sprite; }
  void SetSprite(const Sprite* sprite) { _sprite = sprite; }
  void SetSprite(std::string_view name);

  /// Called for every vertex whenever the mesh is drawn. Without one it is drawn like an `Image`, and as
  /// cheaply.
  void SetBend(Bend bend) { _bend = std::move(bend); }
  bool StaysWithinRect() const override { return !_bend; }

 protected:
  void Configure(const Attributes& attributes) override;
  void CopyFrom(const Component& original) override;

 private:
  void Draw(const DrawContext& context) override;

  const Sprite* _sprite = nullptr;
  Vec2Int _cells{4};
  float _borderScale = 1;
  Bend _bend;
  std::vector<Vertex> _vertices;
  /// Kept from frame to frame, with the vertices across and up that they are for.
  std::vector<int> _indices;
  Vec2Int _indexedGrid{0};
};

}  // namespace Ostrel
