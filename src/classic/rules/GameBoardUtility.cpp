/*
 * Picks cells for new blocks greedily, one block at a time. `FindBestLine` scores the runs of both
 * axes through `ScoreRun` and `GetLineScore`, and `GetBestCellIndexInLine` picks a cell in the
 * winner. The block is added to `_board`, and a line it completes is recorded in `HitsLeft` and
 * `_hitCounts`, so the next round scores the changed board. Nothing is removed from `_board`;
 * `IsSpent` keeps finished cells from scoring again.
 */
#include "classic/rules/GameBoardUtility.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "classic/rules/BoardQueries.h"

namespace Tamsel::Classic {
namespace {

constexpr Vec2Int kUp(0, 1);

/// `run` with an item that covers several of its cells counted once.
Line SliceOf(const CellStateGrid& board, const Line& run) {
  // A Curtain over three cells of a run of five leaves a slice of three, so its weight counts
  // once.
  std::set<int> spanningItems;
  Line slice;
  for (const Vec2Int cell : run) {
    const BoardItemData* top = board[cell]->GetTopBoardItem();
    const bool spans = top && top->HasCategory(BoardItemCategory::Spanning);
    if (!spans || spanningItems.insert(top->InstanceId).second) slice.push_back(cell);
  }
  return slice;
}

}  // namespace

// `_hitCounts` is sized from `_board`, not from the moved-from `board`, so it must stay declared
// after `_board`.
GameBoardUtility::GameBoardUtility(StarTargetWeights weights, const LevelTarget& goals, CellStateGrid board)
    : _targetWeights(std::move(weights)),
      _board(std::move(board)),
      _hitCounts(_board.Width(), _board.Height()) {
  for (const Target& goal : goals.Targets) {
    if (!goal.IsCompleted()) _openGoals.push_back(goal.Type);
  }
}

std::vector<Vec2Int> GameBoardUtility::GetPositionsForStarBlocks(int count) {
  std::vector<Vec2Int> chosen;
  for (int left = std::min(count, static_cast<int>(GetPlaceableCells(_board).size())); left > 0; --left) {
    const LineScore line = FindBestLine(left);
    if (line.CellCoordinates.empty()) break;
    const Vec2Int cell = GetBestCellIndexInLine(line.CellCoordinates);
    _board[cell]->AddLayerData(BoardItemData::SimulatedBlock());
    if (line.MakesMatch) {
      for (const Vec2Int cleared : line.CellCoordinates) {
        // `IsMatchable` guarantees the main layer that `HitMainLayer` dereferences. The new block
        // is among these cells, and its single hit is used up at once.
        if (_board[cleared]->IsMatchable()) HitMainLayer(cleared);
      }
    }
    chosen.push_back(cell);
  }
  return chosen;
}

std::vector<Vec2Int> GameBoardUtility::GetPositionsForRandomBlockPlacement(const CellStateGrid& board,
                                                                           int count, RandomSource& random) {
  std::vector<Vec2Int> cells = GetPlaceableCells(board);
  random.Shuffle(cells);
  // The clamp keeps `resize` from growing the list with made-up cells: with four placeable cells,
  // a count of 10 gives 4 and a count of -2 gives 0.
  cells.resize(std::clamp(count, 0, static_cast<int>(cells.size())));
  return cells;
}

bool GameBoardUtility::LineScore::IsAtLeast(const LineScore& other) const {
  // The last value is negated so that fewer gaps win: with the rest equal, 2 beats 3, since -2 is
  // above -3.
  return std::tuple(TargetScore, StarBlockCount, -PlaceableCellsCount) >=
         std::tuple(other.TargetScore, other.StarBlockCount, -other.PlaceableCellsCount);
}

GameBoardUtility::LineScore GameBoardUtility::FindBestLine(int blocksLeft) const {
  LineScore best;
  for (const Axis axis : {Axis::Rows, Axis::Columns}) {
    for (const Line& run : BoardMatchChecker::GetRuns(_board, axis)) {
      LineScore score = ScoreRun(run, blocksLeft);
      if (score.PlaceableCellsCount <= 0) continue;
      // The empty check lets the first run in even with a negative score, which would otherwise
      // lose to the zeros of a fresh `LineScore`. On a tie a column beats a row, because columns
      // come later.
      if (best.CellCoordinates.empty() || score.IsAtLeast(best)) best = std::move(score);
    }
  }
  return best;
}

GameBoardUtility::LineScore GameBoardUtility::ScoreRun(const Line& run, int blocksLeft) const {
  const Line slice = SliceOf(_board, run);
  LineScore score = GetLineScore(slice);
  // The score comes from the slice, but the whole run is kept, because a completed line hits each
  // of its matchable cells, even those that share one spanning item.
  score.CellCoordinates = run;
  const bool hasDuck =
      std::ranges::any_of(slice, [&](Vec2Int cell) { return Holds(cell, BoardItemType::Duck); });
  if (ServesAGoal(slice) && blocksLeft >= score.PlaceableCellsCount && !hasDuck) {
    score.TargetScore += _targetWeights.PotentialMatchWeight;
    score.MakesMatch = score.PlaceableCellsCount == 1;
  }
  return score;
}

GameBoardUtility::LineScore GameBoardUtility::GetLineScore(const Line& slice) const {
  using enum BoardItemType;
  LineScore score;
  for (const Vec2Int coordinate : slice) {
    const BoardCellState& cell = *_board[coordinate];
    // A cover listed in `TargetWeights` attracts blocks and any other repels them; either way
    // nothing beneath it is scored.
    if (const BoardItemData* cover = cell.Layer(kCoverLayer)) {
      const int weight = _targetWeights.WeightOf(cover->Type);
      score.TargetScore += _targetWeights.TargetWeights.contains(cover->Type) ? weight : -weight;
      continue;
    }
    if (cell.HasLayerOfType(Duck)) {
      score.TargetScore -= 2 * _targetWeights.WeightOf(Duck);
      continue;
    }
    if (cell.IsPlaceable()) score.PlaceableCellsCount += _targetWeights.PlaceableCellsWeight;
    if (IsSpent(cell)) continue;

    for (const BoardItemType goal : _openGoals) score.TargetScore += GetGoalScore(cell, goal);
    if (!cell.IsMatchable()) continue;
    score.TargetScore += _targetWeights.MatchableScore;
    if (cell.HasLayerOfType(Star) || cell.HasLayerOfType(Supernova))
      score.StarBlockCount += _targetWeights.StarBlockWeight;
  }
  return score;
}

int GameBoardUtility::GetGoalScore(const BoardCellState& cell, BoardItemType goal) const {
  const int weight = _targetWeights.WeightOf(goal);
  if (goal != BoardItemType::Duck) return cell.HasLayerOfType(goal) ? weight : 0;

  // Clearing the cell under a duck lets it fall; a new block in its column may stand in its way.
  if (cell.IsMatchable() && Holds(cell.Coordinate + kUp, goal)) return weight;
  // The minus applies before the division, which truncates towards zero: a weight of 5 gives -2.
  return cell.IsPlaceable() && HasDuckInColumn(cell.Coordinate.x) ? -weight / 2 : 0;
}

bool GameBoardUtility::ServesAGoal(const Line& slice) const {
  return std::ranges::any_of(_openGoals, [&](BoardItemType goal) {
    // A duck is served by clearing the cell beneath it, so the test looks one cell up.
    const Vec2Int offset = goal == BoardItemType::Duck ? kUp : Vec2Int(0);
    return std::ranges::any_of(slice, [&](Vec2Int cell) { return Holds(cell + offset, goal); });
  });
}

Vec2Int GameBoardUtility::GetBestCellIndexInLine(const Line& line) const {
  Line candidates = line;
  std::erase_if(candidates, [&](Vec2Int cell) { return !_board[cell]->IsPlaceable(); });
  // Needs at least one candidate, which holds because `FindBestLine` skips runs without a
  // placeable cell. Ties go to the first cell, the leftmost or lowest.
  return *std::ranges::max_element(candidates, {}, [&](Vec2Int cell) {
    int score = GetAdjecentCellScore(cell);
    for (const BoardItemType goal : _openGoals)
      score += Holds(cell, goal) ? _targetWeights.WeightOf(goal) : 0;
    return score;
  });
}

int GameBoardUtility::GetAdjecentCellScore(Vec2Int cell) const {
  int score = 0;
  for (const Vec2Int side : {Vec2Int(1, 0), Vec2Int(-1, 0), kUp, -kUp}) {
    if (!_board.Contains(cell + side)) continue;
    const auto& neighbour = _board[cell + side];
    // Holes count like filled neighbours, while places off the board add nothing.
    if (!neighbour || neighbour->IsMatchable()) score += _targetWeights.PlaceableCellsWeight;
  }
  return score;
}

bool GameBoardUtility::Holds(Vec2Int cell, BoardItemType type) const {
  const BoardCellState* state = StateAt(_board, cell);
  return state && state->HasLayerOfType(type);
}

bool GameBoardUtility::HasDuckInColumn(int x) const {
  // Starts at 1, since a duck on the bottom row has nowhere to fall.
  for (int y = 1; y < _board.Height(); ++y) {
    if (Holds({x, y}, BoardItemType::Duck)) return true;
  }
  return false;
}

bool GameBoardUtility::IsSpent(const BoardCellState& cell) const {
  const BoardItemData* main = cell.Layer(kMainLayer);
  if (main && main->HitsLeft <= 0) return true;
  // One hit finishes a cell without a multi-hit item, even if the main item's `HitsLeft` is still
  // above 0.
  return _hitCounts[cell.Coordinate] > 0 && !cell.HasLayerCategoryOf(BoardItemCategory::MultiHit);
}

void GameBoardUtility::HitMainLayer(Vec2Int cell) {
  --_board[cell]->Layer(kMainLayer)->HitsLeft;
  ++_hitCounts[cell];
}

}  // namespace Tamsel::Classic
