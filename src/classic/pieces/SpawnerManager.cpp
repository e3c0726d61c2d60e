/*
 * Treats three main cards as a ring whose front is marked by _activeMainSpawnerIndex, and keeps
 * one more card for a booster. After Initialize, the first PrepareGamePieces deals all three;
 * later calls move the stack up while the front card is empty or its piece must go. Using a
 * booster empties only the booster's card, so it does not move the stack by itself. Pieces are
 * drawn by a running index that discards also use up.
 */
#include "classic/pieces/SpawnerManager.h"

#include <fmt/format.h>

#include "platform/base/Strings.h"
#include "platform/engine/tween/Tweens.h"

namespace Tamsel::Classic {

namespace {
GamePieceShapeData SingleBlock() { return {"0", {{0, 0}}}; }
}  // namespace

void SpawnerManager::Initialize(std::unique_ptr<ISpawnerAlgorithm> algorithm, GameBoard& board,
                                int superNovaCounts) {
  _spawnerAlgorithm = std::move(algorithm);
  _gameBoard = board;
  _starToSupernovaCount = superNovaCounts;
  _currentSpawnIndex = _activeMainSpawnerIndex = 0;
  // Made from back to front, so that the front card is the last of the holder's children.
  for (int place = kSpawnersToCreate - 1; place >= 0; --place)
    _mainSpawners.at(place) = CreateCard(*_mainSpawnersHolder, place);
  _boosterSpawner = CreateCard(*_boosterSpawnerHolder, 0);
  ToggleDefaultActiveSpawner(true);
}

Spawner& SpawnerManager::CreateCard(Node& holder, int place) const {
  auto& card = holder.Instantiate<Spawner>("classic/level/Spawner");
  card.Init(place, _cardSpriteToUse);
  return card;
}

void SpawnerManager::ClearSpawnerManager() {
  // Comes first, so that a stack move still waiting for its tweens does not go on with destroyed
  // cards.
  CancelTasks();
  _mainSpawnersHolder->DestroyChildren();
  _boosterSpawnerHolder->DestroyChildren();
  _currentActiveSpawner = nullptr;
  _spawnerAlgorithm.reset();
}

Task<> SpawnerManager::PrepareGamePieces() {
  if (_currentSpawnIndex == 0) {
    for (const auto& card : _mainSpawners) Deal(*card);
  } else if (_currentActiveSpawner == _boosterSpawner) {
    _boosterSpawner->DestroyPiece();
    ToggleDefaultActiveSpawner(true);
  }
  while (!Card(0).Piece() || MustDiscardFrontPiece()) co_await ProceedCardStackAsync();
  for (const auto& card : _mainSpawners) card->RefreshSpawnerUIState();
  // The front may be another card by now, so the active one has to be chosen again and made
  // touchable.
  ToggleDefaultActiveSpawner(true);
}

bool SpawnerManager::MustDiscardFrontPiece() const {
  // The single block tests for a free cell. Without that condition a full board could have piece
  // after piece discarded without end.
  return !_gameBoard->IsGamePiecePlaceable(Card(0).Piece()->Data()) &&
         _gameBoard->IsGamePiecePlaceable(SingleBlock());
}

Task<> SpawnerManager::ProceedCardStackAsync() {
  // The indices change before the tweens are built: the front card gets -1, and the others get 0
  // and 1 as their goals.
  for (int place = 0; place < kSpawnersToCreate; ++place) Card(place).SetSpawnerIndex(place - 1);
  co_await WhenAll(
      {Card(0).PlaySpawnerDrop(), Card(1).PlaySpawnerPromotion(), Card(2).PlaySpawnerPromotion()});
  // Until the index below moves on, Card(0) is still the card that fell. It goes behind the others
  // with a new piece and keeps index -1, which looks the same as 2.
  Card(0).GetNode().SetSiblingIndex(0);
  Deal(Card(0));
  _activeMainSpawnerIndex = (_activeMainSpawnerIndex + 1) % kSpawnersToCreate;
}

void SpawnerManager::Deal(Spawner& card) {
  GeneratedPiece piece = _spawnerAlgorithm->GeneratePiece(_currentSpawnIndex++);
  TransformStarsToSupernova(piece);
  card.CreatePiece(std::move(piece), _gameBoard->Items(), _gameBoard->CellDimension());
}

void SpawnerManager::TransformStarsToSupernova(GeneratedPiece& piece) {
  for (std::string& text : piece.Content) {
    std::vector<std::string> slots = Split(text, ',');
    // With a count of 2, the first two stars turn into supernovas and the third stays a star.
    if (_starToSupernovaCount <= 0 || !EqualsIgnoreCase(slots.at(kMainLayer), "Star")) continue;
    slots[kMainLayer] = "Supernova";
    text = fmt::to_string(fmt::join(slots, ","));
    --_starToSupernovaCount;
  }
}

void SpawnerManager::OnBoosterActivation(const std::string& boosterName) {
  const GamePiece* armed = _boosterSpawner->Piece();
  // The same booster again keeps its piece and only swaps the two cards, whichever is showing.
  if (armed && armed->GetBoosterType() == boosterName)
    return ToggleDefaultActiveSpawner(_currentActiveSpawner == _boosterSpawner);
  _boosterSpawner->DestroyPiece();
  // One block with exactly one text lets the piece take its booster type from that text.
  _boosterSpawner->CreatePiece({SingleBlock(), {"," + boosterName + ",,"}}, _gameBoard->Items(),
                               _gameBoard->CellDimension());
  ToggleDefaultActiveSpawner(false);
}

void SpawnerManager::ToggleDefaultActiveSpawner(bool defaultSpawnerActive) {
  Card(0).GetNode().SetActive(defaultSpawnerActive);
  _boosterSpawner->GetNode().SetActive(!defaultSpawnerActive);
  _currentActiveSpawner = defaultSpawnerActive ? Card(0) : *_boosterSpawner;
  _currentActiveSpawner->ToggleInteractability(true);
}

Tween SpawnerManager::ScaleTo(float scale, Ease ease, bool animate) {
  constexpr float kDelaySeconds = 0.2f, kScaleSeconds = 0.3f;
  // Stops a scaling that is still running, so that entering and leaving do not pull against each
  // other.
  Tweens::Kill(GetNode());
  const Tween tween = Tweens::Scale(GetNode(), scale, kScaleSeconds).SetDelay(kDelaySeconds).SetEase(ease);
  if (!animate) tween.Complete();
  return tween;
}

}  // namespace Tamsel::Classic
