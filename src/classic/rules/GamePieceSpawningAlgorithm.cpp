/*
 * Sorts the shapes into one list per class by their number of blocks, then draws at random from
 * one list after another. Its own counter drives the cycle, so the index that the caller passes
 * has no effect.
 */
#include "classic/rules/GamePieceSpawningAlgorithm.h"

namespace Tamsel::Classic {

GamePieceSpawningAlgorithm::GamePieceSpawningAlgorithm(const GamePieceShapes& shapes,
                                                       const GamePieceDifficulties& difficulties,
                                                       RandomSource& random)
    : _piecesPerClass(difficulties.PieceDifficultyIncrumentCycle), _random(random) {
  for (const DifficultyStruct& difficulty : difficulties.Difficulties) {
    auto& members = _catagorizedGamePieces.emplace_back();
    for (const int blockCount : difficulty.BlockCounts) {
      for (const GamePieceShapeData& shape : shapes.All) {
        if (std::ssize(shape.TotalBlockPositions) == blockCount) members.push_back(shape);
      }
    }
    // A class without shapes would leave nothing to pick when its turn comes.
    if (members.empty()) throw DataError("A class of pieces has no shape.");
  }
  if (_catagorizedGamePieces.empty()) throw DataError("There is no class of pieces.");
}

GeneratedPiece GamePieceSpawningAlgorithm::GeneratePiece(int /*index*/) {
  // With 2 pieces per class and 3 classes, calls 0 to 5 use classes 0, 0, 1, 1, 2, 2, and call 6
  // returns to class 0.
  const size_t difficulty = _currentCycleCounter++ / _piecesPerClass % _catagorizedGamePieces.size();
  const GamePieceShapeData& shape = _random.Pick(_catagorizedGamePieces[difficulty]);
  return {shape, std::vector<std::string>(shape.TotalBlockPositions.size(), kBlockCellText)};
}

}  // namespace Tamsel::Classic
