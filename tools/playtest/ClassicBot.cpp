/*
 * Tries the piece at each offered anchor on a copy of the board, scores the outcome and keeps the
 * best. The score adds up the worth of the rows and columns, which grows with the goals they serve
 * and shrinks with the cells they still lack, and takes off a cost for isolated free cells. The
 * goals are fixed at construction, while the random source advances with each anchor that fits.
 */
#include "playtest/ClassicBot.h"

#include <algorithm>
#include <array>

#include "classic/rules/BoardQueries.h"

namespace Tamsel::Classic {

namespace {
constexpr float kLineWorth = 2, kGoalWorth = 10, kBlockGoalWorth = 0.3f;
/// A line keeps this share of its worth for each cell that is still free.
constexpr float kSharePerGap = 0.55f;
constexpr float kBlockedShare = 0.4f, kWalledInCost = 0.8f, kNoise = 0.02f;

// A cell without a state counts as not free, so neighbours beyond the edge help to wall a cell in.
bool IsFree(const CellStateGrid& board, Vec2Int cell) {
  const BoardCellState* state = StateAt(board, cell);
  return state && state->IsPlaceable();
}

bool IsWalledIn(const CellStateGrid& board, Vec2Int cell) {
  return std::ranges::none_of(std::array<Vec2Int, 4>{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}},
                              [&](Vec2Int side) { return IsFree(board, cell + side); });
}

// Looks only at larger y in the same column; the cell itself is not checked.
bool IsUnderDuck(const CellStateGrid& board, Vec2Int cell) {
  while (++cell.y < board.Height()) {
    if (board[cell] && board[cell]->HasLayerOfType(BoardItemType::Duck)) return true;
  }
  return false;
}
}  // namespace

std::optional<Vec2Int> ClassicBot::ChooseAnchor(const CellStateGrid& board, const GamePieceShapeData& shape,
                                                const std::vector<Vec2Int>& anchors) {
  std::optional<Vec2Int> best;
  float bestScore = 0;
  CellStateGrid trial = board;
  for (const Vec2Int anchor : anchors) {
    const auto footprint = GetFootprint(board, shape, anchor);
    if (!footprint) continue;
    for (const Vec2Int cell : *footprint) trial[cell]->AddLayerData(BoardItemData::SimulatedBlock());
    // The noise varies the choice between near-equal anchors, and is small beside the 0.8 of a
    // walled-in cell.
    const float score = Score(trial) + _random.Range(0.f, kNoise);
    // Only the footprint was changed, so restoring it makes the trial equal to the board again for
    // the next anchor.
    for (const Vec2Int cell : *footprint) trial[cell] = board[cell];
    // The first fitting anchor is taken whatever its score, since scores can be negative.
    if (best && score <= bestScore) continue;
    best = anchor;
    bestScore = score;
  }
  return best;
}

float ClassicBot::Score(const CellStateGrid& board) const {
  float score = 0;
  for (const Axis axis : {Axis::Rows, Axis::Columns}) {
    for (const Line& line : BoardMatchChecker::GetRuns(board, axis)) score += Score(board, line);
  }
  for (const Vec2Int cell : GetPlaceableCells(board)) score -= IsWalledIn(board, cell) ? kWalledInCost : 0;
  return score;
}

// A line without goals that lacks two free cells is worth 2 * 0.55 * 0.55 = 0.605. With one goal
// cell and one gap it is (2 + 10) * 0.55 = 6.6. A cell that can neither match nor take a block
// costs more, at 0.4.
float ClassicBot::Score(const CellStateGrid& board, const Line& line) const {
  float worth = kLineWorth, share = 1;
  for (const Vec2Int cell : line) {
    worth += WorthOfClearing(board, cell);
    if (!board[cell]->IsMatchable()) share *= board[cell]->IsPlaceable() ? kSharePerGap : kBlockedShare;
  }
  return worth * share;
}

// Open goals add up, so one cell may count for several.
float ClassicBot::WorthOfClearing(const CellStateGrid& board, Vec2Int cell) const {
  float worth = 0;
  for (const Target& goal : _goals.Targets) {
    if (goal.IsCompleted()) continue;
    if (goal.Type == BoardItemType::Block) {
      worth += kBlockGoalWorth;
    } else if (goal.Type == BoardItemType::Duck) {
      worth += IsUnderDuck(board, cell) ? kGoalWorth : 0;
    } else if (board[cell]->HasLayerOfType(goal.Type)) {
      worth += kGoalWorth;
    }
  }
  return worth;
}

}  // namespace Tamsel::Classic
