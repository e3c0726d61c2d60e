// One card of the stack, with its piece.
#pragma once

#include "classic/pieces/GamePiece.h"
#include "platform/engine/widgets/Image.h"

namespace Tamsel::Classic {

/// Its look follows from its place: 0 is the front, 1 shows behind it, and any other is out of sight.
class Spawner : public Component {
 public:
  /// Without a sprite it keeps the template's.
  void Init(int spawnerIndex, const Sprite* cardSpriteToUse);
  void SetSpawnerIndex(int spawnerIndex) { _spawnerIndex = spawnerIndex; }
  void RefreshSpawnerUIState();

  /// Null for an empty card.
  GamePiece* Piece() const { return _piece.Get(); }
  /// The card is not interactive afterwards.
  void CreatePiece(GeneratedPiece piece, const BoardItemFactory& items, float blockSize);
  void DestroyPiece();
  void ToggleInteractability(bool toggle);

  /// The card tumbles off, loses its piece and comes to rest in its place.
  Tween PlaySpawnerDrop();
  Tween PlaySpawnerPromotion();

 private:
  Vec2 PlacePosition() const;
  float PlaceScale() const;
  void TakePlace();

  Part<Image> _cardImg{this};
  Handle<GamePiece> _piece;
  int _spawnerIndex = 0;
};

}  // namespace Tamsel::Classic
