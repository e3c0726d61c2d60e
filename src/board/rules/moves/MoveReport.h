// What a move did to the board, step by step. The views act it out; a simulation only reads the totals.
#pragma once

#include <variant>
#include <vector>

#include "board/rules/state/BoardItemContainerState.h"

namespace Tamsel {

/// How many of each kind of goal were collected.
class GoalCounts {
 public:
  int& operator[](JellyTargetTypes type) { return _counts[static_cast<size_t>(type)]; }
  int operator[](JellyTargetTypes type) const { return _counts[static_cast<size_t>(type)]; }

  /// Calls `visit(type, count)` for each kind whose count is above 0.
  template <class Visit>
  void ForEach(Visit visit) const {
    for (size_t i = 0; i < _counts.size(); ++i) {
      if (_counts[i] > 0) visit(static_cast<JellyTargetTypes>(i), _counts[i]);
    }
  }

  bool operator==(const GoalCounts&) const = default;

 private:
  std::array<int, kJellyTargetTypeNames.size()> _counts{};
};

/// Blocks are named by their origin. Each one in `Leaving` and `Robots` counts one goal.
struct JellyCollection {
  struct LeavingBlock {
    JellyPosition Origin;
    Vec2 MatchDirection;
  };

  FixedList<LeavingBlock, 4> Leaving;
  bool ShowMerge = false;
  /// Blocks stayed behind; after a pause, those in `Grown` take their new shape.
  bool Regrows = false;
  JellyBlocks Grown;
  /// Robots with nothing left beside them, which fly to their goal last.
  JellyPositions Robots;
};

struct ObstacleHit {
  /// Taken whole by the broom, whatever its hits.
  bool Swept = false;
  int HitsLeft = 0;
  bool CountsGoal = false;
  bool Removed = false;
  /// The polaroids' shared count after this hit.
  int PhotosLeft = 0;
};

struct BoosterFiring {
  /// The other cells of its area; none when it was swept away.
  std::vector<Vec2Int> Targets;
  Vec2 MatchDirection{0};
};

/// What happened to the items of one container, in the order of the members.
struct ContainerCollection {
  /// One row above the board for a piece that rests on a full column.
  Vec2Int Cell;
  int DelayMs = 0;
  std::optional<ObstacleHit> Obstacle;
  std::optional<JellyCollection> Jelly;
  std::optional<BoosterFiring> Booster;
  bool Emptied = false;
};

struct ContainerMove {
  Vec2Int From;
  Vec2Int To;
};

/// The piece goes to a cell, or to the row above a full column.
struct PlaceStep {
  Vec2Int Cell;
};

/// All of them run at the same time.
struct CollectStep {
  std::vector<ContainerCollection> Collections;
};

struct FallStep {
  std::vector<ContainerMove> Moves;
};

struct ShuffleStep {
  std::vector<ContainerMove> Moves;
};

/// Each step starts when the one before it has ended.
using BoardStep = std::variant<PlaceStep, CollectStep, FallStep, ShuffleStep>;

struct MoveReport {
  /// False for a refused drop and for a booster that found nothing to do.
  bool HadEffect() const { return !Steps.empty(); }

  std::vector<BoardStep> Steps;
  /// The steps before this one are the drop or the booster itself, and the rest the settling after it.
  size_t SettlingStart = 0;
  GoalCounts Collected;
  /// Part of the piece is left above a column that is still full. It is lost, and so is the level unless its
  /// goals are met or the top rows are swept.
  bool Overflowed = false;
};

}  // namespace Tamsel
