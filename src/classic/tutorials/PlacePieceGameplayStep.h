// Has the player drop the offered piece on given cells, and ends when that move has settled.
#pragma once

#include "classic/tutorials/GameplayTutorialBaseStep.h"

namespace Tamsel::Classic {

/// Both attributes list cells as "x y x y ...". Those of `highlight` turn green, and the hand moves to their
/// middle, or with `pointToFirst` to the first. Only those of `accept` take the piece's anchor.
class PlacePieceGameplayStep : public GameplayTutorialBaseStep {
 public:
  Task<> Hide(bool animate) override;

 protected:
  void Configure(const Attributes& attributes) override;
  void Prepare() override;

 private:
  using Layer = BoardItem::SortingLayerType;

  void HighlightGameBoard();
  void HighlightOfferedPiece();
  void LiftItem(BoardItem& item, Layer lifted, Layer normal);
  Vec2 PointerTarget() const;
  void OnGamePiecePlaced();

  std::vector<Vec2Int> _targetCoordinatesToHighlight, _targetRaycastableCoordinates;
  bool _manualyPointToFirstCoordinate = false;
  Task<> _overlayHidden;
};

}  // namespace Tamsel::Classic
