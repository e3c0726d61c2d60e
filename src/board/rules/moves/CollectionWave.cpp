/*
 * Queues orders by delay and then applies them one after another to the live board. Giving an
 * order changes nothing, so matches and areas found on one state of the board can be queued
 * together. `Run` hands each order to the `Apply` for its kind, which edits the container and
 * fills in a `ContainerCollection`. From that and a copy of the container as it was, the goals are
 * counted, and the records become one `CollectStep`.
 */
#include "board/rules/moves/CollectionWave.h"

#include "board/rules/matching/JellyGameboardUtility.h"

namespace Tamsel {

namespace {
/// A match hits its neighbours at the moment it splashes.
constexpr int kAdjacentHitDelayMs = 400;

/// Robots never match, so they leave when they have a cell to themselves.
void ReleaseRobots(BoardItemContainerState& container, ContainerCollection& done) {
  if (!container.HasRegularJellyOnly() || !container.Regular->HasOnlyRobots()) return;
  // The same order may already have recorded leaving blocks here, and a second `emplace` would
  // wipe them.
  if (!done.Jelly) done.Jelly.emplace();
  for (const auto& robot : container.Regular->JelliesBlockData) done.Jelly->Robots.Add(robot.Origin());
  container.Regular.reset();
}

/// The direction in which the block leaves; none when `match` does not take it.
std::optional<Vec2> LeavingDirection(const JellyBlockData& block, const CellMatch& match) {
  // Counts the entries that lie on the block and compares them with its size. A half with only one
  // of its two quadrants listed gives 1 against 2 and stays whole. The entries must not repeat a
  // position, or the count would overshoot.
  const auto covered = [&](const auto& entry) { return block.OccupiedPositions.Contains(entry.Position); };
  if (block.IsRobot() ||
      std::ranges::count_if(match.Entries, covered) != std::ssize(block.OccupiedPositions)) {
    return std::nullopt;
  }
  return std::ranges::find_if(match.Entries, covered)->MatchDirection;
}

// Looks the goals up in `before`, because by now the obstacle and the blocks may be gone from the
// container and the remaining blocks may have grown over their origins.
void CountGoals(const BoardItemContainerState& before, const ContainerCollection& done, GoalCounts& counts) {
  if (done.Obstacle && done.Obstacle->CountsGoal) ++counts[before.Special->Goal];
  if (!done.Jelly) return;
  for (const auto& block : done.Jelly->Leaving) ++counts[before.Regular->BlockAt(block.Origin)->Goal()];
  counts[JellyTargetTypes::Robot] += static_cast<int>(done.Jelly->Robots.size());
}
}  // namespace

void CollectionWave::CollectJelly(const CellMatch& match, int delayMs, bool showMerge) {
  Give({match.Cell, delayMs, JellyOrder{match, showMerge}});
}

void CollectionWave::HitObstacle(Vec2Int cell, int delayMs) {
  Give({cell, delayMs, HitOrder{.hits = 1, .gathers = false}});
}

void CollectionWave::HitAdjacentObstacles(const CellMatch& match) {
  for (const Vec2Int cell : JellyGameboardUtility::GetAdjacentCells(_board, match.Cell, match.Positions())) {
    if (!_board.HasObstacleAt(cell)) continue;
    // Only gathering hits are joined. Two matches that touch the same cage give one order with
    // `hits` 2, while hits from `HitObstacle` stay separate.
    const auto gathering = std::ranges::find_if(_orders, [&](const Order& order) {
      const auto* hit = std::get_if<HitOrder>(&order.what);
      return hit && hit->gathers && order.cell == cell;
    });
    if (gathering != _orders.end()) {
      // Raising the hits in place leaves the delay alone, so the queue stays sorted.
      ++std::get<HitOrder>(gathering->what).hits;
    } else {
      Give({cell, kAdjacentHitDelayMs, HitOrder{.hits = 1, .gathers = true}});
    }
  }
}

void CollectionWave::FireBooster(Vec2Int cell, BoosterFiring firing) { Give({cell, 0, std::move(firing)}); }

void CollectionWave::Sweep(Vec2Int cell) { Give({cell, 0, SweepOrder{}}); }

bool CollectionWave::LeavesObstacleAt(Vec2Int cell) const {
  if (!_board.HasObstacleAt(cell)) return false;
  const SpecialJellyBoardItemData& obstacle = *_board[cell]->Special;
  // Counts every undelayed order on the cell, whatever its kind. With two hits left, one such
  // order gives 1 < 2 and the obstacle remains; a second gives 2 < 2 and it does not. The floor of
  // 1 lets an obstacle with no hits left still meet one order.
  const auto hitsSoFar = std::ranges::count_if(
      _orders, [&](const Order& order) { return order.cell == cell && order.delayMs == 0; });
  return !obstacle.IsLayered || hitsSoFar < std::max(1, obstacle.HitsLeft);
}

void CollectionWave::Give(Order order) {
  // The upper bound puts an order behind those with the same delay, so equal delays run in the
  // order they were given. `Run` relies on this sorting.
  const auto later = std::ranges::upper_bound(_orders, order.delayMs, {}, &Order::delayMs);
  _orders.insert(later, std::move(order));
}

void CollectionWave::Run(MoveReport& report) {
  CollectStep step;
  step.Collections.reserve(_orders.size());
  for (const auto& order : _orders) {
    CellState& cell = _board[order.cell];
    // An earlier order of this same wave may have emptied the cell.
    if (!cell) continue;
    // A full copy, since `Apply` removes the very items whose goals `CountGoals` has to read.
    const BoardItemContainerState before = *cell;
    ContainerCollection done{.Cell = order.cell, .DelayMs = order.delayMs};
    if (!std::visit([&](const auto& what) { return Apply(what, *cell, done); }, order.what)) continue;
    done.Emptied = !cell->HasItems();
    // A container without items must not stay behind, or it would take up a cell and hold up what
    // falls.
    if (done.Emptied) cell.reset();
    CountGoals(before, done, report.Collected);
    step.Collections.push_back(std::move(done));
  }
  // A wave that achieved nothing adds no step, which keeps `HadEffect` false for a booster without
  // any result.
  if (!step.Collections.empty()) report.Steps.emplace_back(std::move(step));
}

bool CollectionWave::Apply(const JellyOrder& order, BoardItemContainerState& container,
                           ContainerCollection& done) {
  if (!container.Regular) return false;
  JellyCollection& collection = done.Jelly.emplace(JellyCollection{.ShowMerge = order.showMerge});
  JellyBlocks& blocks = container.Regular->JelliesBlockData;
  JellyPositions emptied;
  // Runs backwards so that removing a block does not disturb the indices still to be visited.
  for (size_t i = blocks.size(); i-- > 0;) {
    const auto direction = LeavingDirection(blocks[i], order.match);
    if (!direction) continue;
    collection.Leaving.Add({blocks[i].Origin(), *direction});
    for (const auto position : blocks[i].OccupiedPositions) emptied.Add(position);
    blocks.RemoveAt(i);
  }

  if (blocks.empty()) {
    container.Regular.reset();
    return true;
  }
  collection.Regrows = true;
  collection.Grown = container.Regular->ExpandRemainingJellies(emptied);
  // Comes after the regrowth, so that the robots' origins are those of their final shape.
  ReleaseRobots(container, done);
  return true;
}

bool CollectionWave::Apply(const HitOrder& order, BoardItemContainerState& container,
                           ContainerCollection& done) {
  if (!container.Special) return false;
  SpecialJellyBoardItemData& obstacle = *container.Special;
  // The first hit already unfixes a cage, even if it has hits left.
  if (obstacle.Type == JellyBoardItemTypes::Cage) obstacle.IsFixed = false;
  // Taken before the subtraction, because an immortal obstacle counts a goal for each hit that
  // finds it with hits left, and a mortal one only when it breaks.
  const bool hadHitsLeft = obstacle.HitsLeft > 0;
  // An immortal obstacle loses one hit however many were gathered. With 3 left and `hits` 2 it
  // goes to 2, and a mortal one goes to 1.
  obstacle.HitsLeft = std::max(0, obstacle.HitsLeft - (obstacle.Immortal ? 1 : order.hits));
  const bool broken = !obstacle.Immortal && obstacle.HitsLeft == 0;
  FinishHit({.CountsGoal = obstacle.Immortal ? hadHitsLeft : broken, .Removed = broken}, container, done);
  // With the obstacle broken, robots under it may now have the cell to themselves.
  ReleaseRobots(container, done);
  return true;
}

bool CollectionWave::Apply(const BoosterFiring& order, BoardItemContainerState& container,
                           ContainerCollection& done) {
  if (!container.Booster) return false;
  container.Booster.reset();
  done.Booster = order;
  return true;
}

bool CollectionWave::Apply(const SweepOrder&, BoardItemContainerState& container, ContainerCollection& done) {
  // The result is ignored on purpose: a cell without a booster can still hold an obstacle or jelly
  // to sweep.
  Apply(BoosterFiring{}, container, done);
  if (container.Special) {
    FinishHit({.Swept = true, .CountsGoal = true, .Removed = !container.Special->Immortal}, container, done);
  }
  if (!container.Regular) return true;

  JellyCollection& collection = done.Jelly.emplace();
  for (const auto& block : container.Regular->JelliesBlockData) {
    // Robots that share the cell with other jelly are listed as leaving blocks, so each block is
    // counted once, in one list or the other.
    if (container.Regular->HasOnlyRobots()) {
      collection.Robots.Add(block.Origin());
    } else {
      collection.Leaving.Add({block.Origin(), Vec2(0)});
    }
  }
  container.Regular.reset();
  return true;
}

// Needs `Special` to be present. Each hit on a polaroid lowers the board's shared count, broken or
// not, and never below 0. The obstacle is removed last, since its type and hits are read first.
void CollectionWave::FinishHit(ObstacleHit hit, BoardItemContainerState& container,
                               ContainerCollection& done) {
  if (container.Special->Type == JellyBoardItemTypes::Polaroid)
    _board.PhotosLeft = std::max(0, _board.PhotosLeft - 1);
  hit.HitsLeft = container.Special->HitsLeft;
  hit.PhotosLeft = _board.PhotosLeft;
  done.Obstacle = hit;
  if (hit.Removed) container.Special.reset();
}

}  // namespace Tamsel
