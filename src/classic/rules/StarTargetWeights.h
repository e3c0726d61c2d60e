// What the star assistant values when it chooses a cell.
#pragma once

#include <map>

#include "classic/rules/BoardItemData.h"

namespace Tamsel::Classic {

struct StarTargetWeights {
  std::map<BoardItemType, int> TargetWeights;
  /// For the types that `TargetWeights` does not name.
  int DefaultTargetWeight = 0;
  /// For each matchable cell of a line.
  int MatchableScore = 0;
  /// For each star or supernova of a line.
  int StarBlockWeight = 0;
  /// For each free cell of a line, and for each filled or missing neighbour of a cell.
  int PlaceableCellsWeight = 0;
  /// For a line that the remaining new blocks can complete.
  int PotentialMatchWeight = 0;

  /// Reads the data asset. Throws `DataError` when it is missing or wrong.
  static StarTargetWeights Load();

  int WeightOf(BoardItemType type) const;
};

}  // namespace Tamsel::Classic
