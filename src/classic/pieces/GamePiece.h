// The blocks of one piece, on their card or under the finger.
#pragma once

#include "classic/items/BoardItemFactory.h"
#include "classic/rules/ISpawnerAlgorithm.h"

namespace Tamsel::Classic {

/// The node's position is the middle of the shape.
class GamePiece : public Component {
 public:
  /// Of the child by which the piece is picked up.
  static constexpr std::string_view kGrabTag = "GameplayPiece";

  /// Without exactly one text for each block, all blocks are plain.
  void Initialize(GeneratedPiece piece, const BoardItemFactory& items, float blockSize);

  const GamePieceShapeData& Data() const { return _data; }
  /// In the order of the shape.
  const std::vector<Handle<BoardItem>>& Blocks() const { return _blocks; }
  /// The id of the filler booster that the piece is; otherwise empty.
  const std::string& GetBoosterType() const { return _boosterType; }
  /// The middle of the shape's bottom left cell, which decides where the piece lands.
  Vec2 RaycastOriginWorldPosition() const { return GetNode().ToWorld(_raycastOrigin); }

  void ToggleScale(bool isHeld);
  void CenterToParent() { GetNode().SetPosition(Vec2(0)); }
  void ToggleCanvasOverrideSorting(bool toggle);

 private:
  float IdleScale() const;

  Part<Node> _grabArea{this, "GrabArea"};
  GamePieceShapeData _data;
  std::vector<Handle<BoardItem>> _blocks;
  std::string _boosterType;
  Vec2 _raycastOrigin{0};
};

}  // namespace Tamsel::Classic
