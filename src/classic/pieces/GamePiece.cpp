/*
 * Builds a piece out of board items laid around the node's middle, and switches it between its
 * size on the card and full size in the hand. The booster type must be known before the first
 * scaling, because IdleScale depends on it.
 */
#include "classic/pieces/GamePiece.h"

#include "platform/base/Strings.h"

namespace Tamsel::Classic {

void GamePiece::Initialize(GeneratedPiece piece, const BoardItemFactory& items, float blockSize) {
  _data = std::move(piece.Shape);
  const size_t blockCount = _data.TotalBlockPositions.size();
  if (piece.Content.size() != blockCount) piece.Content.assign(blockCount, kBlockCellText);

  const Vec2 size = Vec2(_data.Width(), _data.Height()) * blockSize;
  GetNode().SetSize(size);
  // For a shape 3 wide and 1 high with blocks of 100, the origin is (-100, 0) and the blocks sit
  // at x -100, 0 and 100.
  _raycastOrigin = (blockSize - size) / 2.f;
  for (size_t i = 0; i < blockCount; ++i) {
    const ItemToken token = ItemToken::Parse(Split(piece.Content[i], ',').at(kMainLayer));
    BoardItem& block = items.Create(token, GetNode(), blockSize);
    block.GetNode().SetPosition(_raycastOrigin + Vec2(_data.TotalBlockPositions[i]) * blockSize);
    _blocks.emplace_back(block);
    // Only a piece of a single block can be a booster.
    if (blockCount == 1) _boosterType = token.Booster;
  }
  // However small the piece, the whole card picks it up.
  _grabArea->SetScale(1 / IdleScale());
  ToggleScale(false);
  CenterToParent();
}

float GamePiece::IdleScale() const {
  constexpr int kLongSide = 5;
  constexpr float kLongPieceScale = 0.5f, kPieceScale = 0.6f;
  if (!_boosterType.empty()) return 1;
  // A shape 5 long rests at 0.5, one of 3 by 3 at 0.6.
  return std::max(_data.Width(), _data.Height()) >= kLongSide ? kLongPieceScale : kPieceScale;
}

void GamePiece::ToggleScale(bool isHeld) {
  constexpr float kHeldBoosterDegrees = 10.4f;
  GetNode().SetScale(isHeld ? 1 : IdleScale());
  GetNode().SetRotation(isHeld && !_boosterType.empty() ? kHeldBoosterDegrees : 0);
}

void GamePiece::ToggleCanvasOverrideSorting(bool toggle) {
  for (const auto& block : _blocks) block->ToggleCanvasOverrideSorting(toggle);
}

}  // namespace Tamsel::Classic
