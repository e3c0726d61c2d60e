/*
 * Hands out the scripted pieces by index, then draws shapes by weight and fills them with blocks
 * and stars. A draw that does not fit is replaced by the first fitting shape from a shuffled pool,
 * followed by a fixed list of basic shapes.
 */
#include "classic/rules/RandomSpawnerFromPool.h"

#include <array>
#include <map>

namespace Tamsel::Classic {

namespace {
/// Ends with the single block.
constexpr std::array kBasicPiecesId{"6", "5", "4", "3", "2", "1", "14", "15", "0"};
constexpr int kShuffleKeys = 10;
}  // namespace

GeneratedPiece RandomSpawnerFromPool::GeneratePiece(int index) {
  // Scripted pieces skip the fit test and keep their own content.
  if (index < std::ssize(_spawnerData.SpawnerSequence)) {
    const SpawnerPiece& scripted = _spawnerData.SpawnerSequence[index];
    return {_gamePieceData.At(scripted.GamePieceShapeId), scripted.Content};
  }
  GeneratedPiece drawn = Fill(DrawShape());
  if (_fits(drawn.Shape)) return drawn;
  _logger.Info("Generated a piece that doesn't fit, falling back..");
  return Fill(FindFittingShape());
}

const GamePieceShapeData& RandomSpawnerFromPool::DrawShape() {
  int total = 0;
  for (const auto& entry : _spawnerData.SpawnerPiecesProbabilities) total += entry.Weight;
  int draw = _random.Range(0, total);
  // Walks the weights until the draw is used up: with weights 3 and 1, draws 0 to 2 take the first
  // id and draw 3 the second.
  for (const auto& [id, weight] : _spawnerData.SpawnerPiecesProbabilities) {
    draw -= weight;
    if (draw < 0) return _gamePieceData.At(id);
  }
  throw DataError("The pool of pieces has no weight.");
}

const GamePieceShapeData& RandomSpawnerFromPool::FindFittingShape() {
  // Sorted by random key, with equal keys in order of insertion. The basic shapes share the
  // highest key, so they follow the pool in their listed order.
  std::multimap<int, std::string> candidates;
  for (const auto& entry : _spawnerData.SpawnerPiecesProbabilities)
    candidates.emplace(_random.Range(0, kShuffleKeys), entry.Value);
  for (const char* id : kBasicPiecesId) candidates.emplace(kShuffleKeys, id);

  for (const auto& [key, id] : candidates) {
    if (const GamePieceShapeData& shape = _gamePieceData.At(id); _fits(shape)) return shape;
  }
  // Nothing fits, not even the single block, which is returned all the same.
  return _gamePieceData.At(kBasicPiecesId.back());
}

GeneratedPiece RandomSpawnerFromPool::Fill(const GamePieceShapeData& shape) {
  GeneratedPiece piece{shape, std::vector<std::string>(shape.TotalBlockPositions.size())};
  for (std::string& text : piece.Content) {
    // At 25 percent the draws 0 to 24 give a star; at 0 none does.
    const bool isStar = _spawnerData.StarProbability > static_cast<float>(_random.Range(0, 100));
    text = isStar ? kStarCellText : kBlockCellText;
  }
  return piece;
}

}  // namespace Tamsel::Classic
