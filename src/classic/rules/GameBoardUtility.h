// The star assistant: chooses the cells where new blocks best serve the level's open goals.
#pragma once

#include <vector>

#include "classic/rules/BoardMatchChecker.h"
#include "classic/rules/LevelTarget.h"
#include "classic/rules/StarTargetWeights.h"
#include "platform/base/RandomSource.h"

namespace Tamsel::Classic {

/// Made for one question. It plays its choices out on its own copy of the board, so that each later choice
/// sees the earlier blocks and the lines they complete.
class GameBoardUtility {
 public:
  GameBoardUtility(StarTargetWeights weights, const LevelTarget& goals, CellStateGrid board);

  /// Up to `count` different placeable cells, in the order chosen.
  std::vector<Vec2Int> GetPositionsForStarBlocks(int count);

  static std::vector<Vec2Int> GetPositionsForRandomBlockPlacement(const CellStateGrid& board, int count,
                                                                  RandomSource& random);

 private:
  struct LineScore {
    int TargetScore = 0;
    int StarBlockCount = 0;
    int PlaceableCellsCount = 0;
    Line CellCoordinates;
    bool MakesMatch = false;

    /// True for equal scores as well, so that the later of two wins. It is no order to sort by.
    bool IsAtLeast(const LineScore& other) const;
  };

  LineScore FindBestLine(int blocksLeft) const;
  LineScore ScoreRun(const Line& run, int blocksLeft) const;
  LineScore GetLineScore(const Line& slice) const;
  int GetGoalScore(const BoardCellState& cell, BoardItemType goal) const;
  bool ServesAGoal(const Line& slice) const;
  Vec2Int GetBestCellIndexInLine(const Line& line) const;
  int GetAdjecentCellScore(Vec2Int cell) const;

  bool Holds(Vec2Int cell, BoardItemType type) const;
  bool HasDuckInColumn(int x) const;
  bool IsSpent(const BoardCellState& cell) const;
  void HitMainLayer(Vec2Int cell);

  StarTargetWeights _targetWeights;
  std::vector<BoardItemType> _openGoals;
  CellStateGrid _board;
  Grid<int> _hitCounts;
};

}  // namespace Tamsel::Classic
