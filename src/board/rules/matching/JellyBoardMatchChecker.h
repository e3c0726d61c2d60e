// Finds matches, and the areas of boosters.
#pragma once

#include "board/rules/matching/JellyMatchData.h"
#include "board/rules/state/BoardState.h"

namespace Tamsel {

struct JellyBoardMatchChecker {
  /// Every group of one colour that spans two cells or more, or exactly three quadrants of one cell.
  static JellyMatchData GetMatchData(const BoardState& board);

  /// What `booster` takes when it is used on `cell`. A lying booster's own cell comes first.
  static JellyMatchData GetBoosterMatchData(const BoardState& board, Booster booster, Vec2Int cell);

  /// The cells of that area that hold something; a row comes from the left and a column from the bottom. The
  /// shuffle collects nothing, but works on every cell that holds something.
  static std::vector<Vec2Int> GetBoosterCells(const BoardState& board, Booster booster, Vec2Int cell);
};

}  // namespace Tamsel
