// Orders that are all given on one state of the board and then carried out together.
#pragma once

#include "board/rules/matching/JellyMatchData.h"
#include "board/rules/moves/MoveReport.h"
#include "board/rules/state/BoardState.h"

namespace Tamsel {

class CollectionWave {
 public:
  explicit CollectionWave(BoardState& board) : _board(board) {}

  /// Takes the blocks whose quadrants are all listed.
  void CollectJelly(const CellMatch& match, int delayMs, bool showMerge);
  /// One hit, apart from any other on the same obstacle.
  void HitObstacle(Vec2Int cell, int delayMs);
  /// Hits the obstacles that those quadrants touch. All such hits on one obstacle arrive as one.
  void HitAdjacentObstacles(const CellMatch& match);
  void FireBooster(Vec2Int cell, BoosterFiring firing);
  /// Takes everything in the cell that can be taken.
  void Sweep(Vec2Int cell);

  /// Whether one more order would meet an obstacle in the cell. A treat that the orders so far finish without
  /// delay is gone by then; a cage or a button is still breaking, and takes the hit.
  bool LeavesObstacleAt(Vec2Int cell) const;

  /// Carries the orders out in the order of their delays and adds them to `report`. One whose item has gone
  /// by then does nothing.
  void Run(MoveReport& report);

 private:
  struct JellyOrder {
    CellMatch match;
    bool showMerge;
  };
  struct HitOrder {
    int hits;
    bool gathers;
  };
  struct SweepOrder {};
  struct Order {
    Vec2Int cell;
    int delayMs;
    std::variant<JellyOrder, HitOrder, BoosterFiring, SweepOrder> what;
  };

  void Give(Order order);

  /// Each gives whether it found its item.
  bool Apply(const JellyOrder& order, BoardItemContainerState& container, ContainerCollection& done);
  bool Apply(const HitOrder& order, BoardItemContainerState& container, ContainerCollection& done);
  bool Apply(const BoosterFiring& order, BoardItemContainerState& container, ContainerCollection& done);
  bool Apply(const SweepOrder& order, BoardItemContainerState& container, ContainerCollection& done);
  void FinishHit(ObstacleHit hit, BoardItemContainerState& container, ContainerCollection& done);

  BoardState& _board;
  /// By delay.
  std::vector<Order> _orders;
};

}  // namespace Tamsel
