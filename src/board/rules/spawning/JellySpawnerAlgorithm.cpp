#include "board/rules/spawning/JellySpawnerAlgorithm.h"

#include "board/rules/state/CellText.h"

namespace Tamsel {

namespace {
/// Draws an entry by weight and takes it out of `pool`, so that no draw ever has to be repeated.
template <class T>
T TakeByWeight(std::vector<Weighted<T>>& pool, RandomSource& random) {
  int total = 0;
  for (const auto& entry : pool) total += entry.Weight;
  int ticket = random.Range(0, total);
  for (auto& entry : pool) {
    ticket -= entry.Weight;
    if (ticket >= 0) continue;
    entry.Weight = 0;
    return entry.Value;
  }
  throw InvalidOperationError("Should never reach here if probabilities are set up correctly");
}
}  // namespace

std::string JellySpawnerAlgorithm::GeneratePiece(int index) {
  if (index < std::ssize(_spawnerData.SpawnerSequence)) return _spawnerData.SpawnerSequence[index];

  auto shapes = _spawnerData.SpawnerShapesProbabilities;
  auto colors = _spawnerData.ColorProbabilities;
  const int shape = TakeByWeight(shapes, _random);
  JellyColors slotColors{};
  for (int slot = 0; slot < ColorsNeededBy(shape); ++slot) slotColors[slot] = TakeByWeight(colors, _random);

  JellyColors piece;
  for (size_t i = 0; i < piece.size(); ++i) piece[i] = slotColors[kPieceShapes[shape][i]];
  return ToCellText(piece);
}

}  // namespace Tamsel
