// Acts a move's report out on the board's views, step by step.
#pragma once

#include "board/scene/JellyBoardCell.h"

namespace Tamsel {

class MovePlayer : public PartOf {
 public:
  MovePlayer(const Object& owner, JellyGameBoard& board);

  /// Takes the next move; nothing plays yet. `piece` is the container that it drops, if it drops one.
  void Load(MoveReport report, JellyBoardItemsContainer* piece = nullptr);
  const MoveReport& Report() const { return _report; }
  /// The goals of the report that the views have yet to count.
  const GoalCounts& Unannounced() const { return _unannounced; }

  // Each goes on from where the last one stopped. None fails: after an error in a view, the error is logged
  // and the board jumps to the end of the move.
  Task<> PlayBoosterArea();
  Task<> PlayUntilSettling();
  Task<> PlayToEnd();

  /// Removes what is left of a piece that rests on a full column.
  void DiscardOverflow();

 private:
  Task<> PlayUpTo(size_t end);
  void JumpToEnd();

  Task<> Play(PlaceStep step);
  Task<> Play(CollectStep step);
  Task<> Play(FallStep step);
  Task<> Play(ShuffleStep step);
  Task<> Collect(ContainerCollection collection);
  Task<> Land(Handle<JellyBoardItemsContainer> container, Vec2Int cell);
  Task<> BounceBelowContainers(Vec2Int cell);
  JellyBoardItemsContainer& TakeContainer(Vec2Int cell);

  Handle<JellyGameBoard> _board;
  MoveReport _report;
  size_t _nextStep = 0;
  /// The dropped piece, for as long as it has no cell.
  Handle<JellyBoardItemsContainer> _piece;
  GoalCounts _unannounced;
  Subscription _announcements;
};

}  // namespace Tamsel
