/*
 * Shows one card and its piece according to the card's index. SetSpawnerIndex only stores that
 * index; a refresh applies it at once, while the promotion tween leads up to it. The promotion
 * reads the index as it is built, so the new one must be set beforehand.
 */
#include "classic/pieces/Spawner.h"

#include "platform/base/RandomSource.h"
#include "platform/engine/tween/Tweens.h"

namespace Tamsel::Classic {

void Spawner::Init(int spawnerIndex, const Sprite* cardSpriteToUse) {
  _spawnerIndex = spawnerIndex;
  if (cardSpriteToUse) _cardImg->SetSprite(cardSpriteToUse);
  TakePlace();
}

Vec2 Spawner::PlacePosition() const {
  constexpr float kBehindX = 230;
  return {_spawnerIndex == 0 ? 0 : kBehindX, 0};
}

float Spawner::PlaceScale() const {
  constexpr float kBehindScale = 0.7f;
  return _spawnerIndex == 0 ? 1 : kBehindScale;
}

void Spawner::TakePlace() {
  GetNode().SetScale(PlaceScale());
  RefreshSpawnerUIState();
}

// Leaves the scale alone; TakePlace sets that as well.
void Spawner::RefreshSpawnerUIState() {
  constexpr float kNextAlpha = 0.7f;
  GetNode().SetRotation(0);
  GetNode().SetPosition(PlacePosition());
  GetNode().SetAlpha(_spawnerIndex == 0 ? 1 : _spawnerIndex == 1 ? kNextAlpha : 0);
}

void Spawner::CreatePiece(GeneratedPiece piece, const BoardItemFactory& items, float blockSize) {
  _piece = GetNode().Instantiate<GamePiece>("classic/level/GamePiece");
  _piece->Initialize(std::move(piece), items, blockSize);
  ToggleInteractability(false);
}

void Spawner::DestroyPiece() {
  GetNode().DestroyChildren();
  _piece = nullptr;
}

void Spawner::ToggleInteractability(bool toggle) {
  // An empty card keeps whatever touchable state it had.
  if (!_piece) return;
  _piece->ToggleCanvasOverrideSorting(toggle);
  GetNode().SetTouchable(toggle);
}

Tween Spawner::PlaySpawnerDrop() {
  constexpr float kFallSeconds = 0.5f, kFallDistance = 3 * kWorldUnit;
  constexpr int kMaxDegrees = 90;
  const auto degrees = static_cast<float>(EffectsRandom().Range(-kMaxDegrees, kMaxDegrees));
  ToggleInteractability(false);
  return Sequence(*this)
      .Append(Tweens::MoveBy(GetNode(), {0, -kFallDistance}, kFallSeconds).SetEase(Ease::InQuad))
      .Join(Tweens::Rotate(GetNode(), degrees, kFallSeconds).SetEase(Ease::InQuad))
      .AppendCallback([this] {
        // The place is read only now, after the fall: with index -1 the card ends up empty and
        // unseen at x 230, scaled to 0.7.
        DestroyPiece();
        TakePlace();
      });
}

Tween Spawner::PlaySpawnerPromotion() {
  constexpr float kMoveDelay = 0.3f, kMoveSeconds = 0.2f, kFadeSeconds = 0.3f, kArrivingAlpha = 0.5f;
  // Scaling and fading start at once and the move after 0.3 s, so the whole takes 0.5 s. A card
  // arriving at place 1 stops at alpha 0.5, and the next refresh raises it to 0.7.
  return Sequence(*this)
      .Insert(kMoveDelay, Tweens::Move(GetNode(), PlacePosition(), kMoveSeconds))
      .Insert(0, Tweens::Scale(GetNode(), PlaceScale(), kMoveSeconds))
      .Insert(0, Tweens::Fade(GetNode(), _spawnerIndex == 0 ? 1 : kArrivingAlpha, kFadeSeconds));
}

}  // namespace Tamsel::Classic
