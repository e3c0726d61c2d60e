/*
 * Adds up three things: what the goals still ask for, what each occupied cell costs to clear, and
 * how close columns are to the top. For cells that a goal wants, the moves needed to reach them
 * are estimated from the surface heights alone, without trying any drops.
 */
#include "playtest/bot/PositionCost.h"

namespace Tamsel {

namespace {
constexpr float kItemCost = 6;
constexpr float kWantedHitCost = 6;
constexpr float kOtherHitCost = 1;
constexpr float kDistanceCost = 3;
constexpr float kCellCost = 0.6f;
/// For a column with that many free rows.
constexpr std::array kCrowdingCosts{7.f, 2.5f, 0.8f};
constexpr Vec2Int kSides[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

/// How far the nearest landing place is from touching `at`.
int DepthOf(const BoardState& board, Vec2Int at) {
  // With the cell in row 2 and its column's landing row at 5, two items lie on top of it, so the
  // depth is 2. A neighbouring column that lands at row 3 brings it down to 1.
  int depth = board.SurfaceCell(at.x).y - at.y - 1;
  for (const int column : {at.x - 1, at.x + 1}) {
    if (board.Contains({column, 0})) depth = std::min(depth, std::abs(board.SurfaceCell(column).y - at.y));
  }
  return depth;
}

/// A guess at the moves that it takes to pop jelly in `at`, which may first have to be dug for or piled up.
int MovesToMatchAt(const BoardState& board, Vec2Int at) {
  // Has to come before the cell is read, since MovesToHit also passes neighbours beyond the edge.
  // The board's height stands for out of reach.
  if (!board.Contains(at)) return board.Height();
  if (board[at]) return DepthOf(board, at) + (board.FreeJellyAt(at) ? 0 : 2);
  const int drop = at.y - board.SurfaceCell(at.x).y;
  // A free cell below the landing row is a covered hole and counts as out of reach. Above it, the
  // column must first be piled up: a cell in row 5 over landing row 3 takes 3 moves.
  return drop < 0 ? board.Height() : drop + 1;
}

int MovesToHit(const BoardState& board, Vec2Int at) {
  // Free jelly in the cell can be matched directly; anything else is hit from the easiest of its
  // four sides.
  if (board.FreeJellyAt(at)) return MovesToMatchAt(board, at);
  int moves = board.Height();
  for (const Vec2Int side : kSides) moves = std::min(moves, MovesToMatchAt(board, at + side));
  return moves;
}

float CostOfCell(const BoardState& board, const JellyLevelTarget& goals, Vec2Int at) {
  const BoardItemContainerState& cell = *board[at];
  const bool wantsObstacle = cell.Special && goals.AmountOf(cell.Special->Goal) > 0;
  const bool wantsRobot =
      cell.Regular && cell.Regular->HasRobot() && goals.AmountOf(JellyTargetTypes::Robot) > 0;

  float cost = kCellCost;
  if (cell.Special && !cell.Special->Immortal) {
    // A wanted obstacle with 2 hits left and 1 move away costs 0.6 + 12 + 3 = 15.6; an unwanted
    // one costs 0.6 + 2 = 2.6.
    cost += static_cast<float>(cell.Special->HitsLeft) *
            (wantsObstacle || wantsRobot ? kWantedHitCost : kOtherHitCost);
  }
  if (wantsRobot) cost += static_cast<float>(cell.Regular->GetJellyBlocksCount() - 1) * kWantedHitCost;
  if (wantsObstacle || wantsRobot) cost += static_cast<float>(MovesToHit(board, at)) * kDistanceCost;
  return cost;
}
}  // namespace

float PositionCost(const BoardState& board, const JellyLevelTarget& goals) {
  float cost = 0;
  for (const auto& goal : goals.Targets) {
    // Ten jelly and two robots still to collect cost 10 + 12 = 22.
    cost += static_cast<float>(goal.Amount) * (goal.Type == JellyTargetTypes::Jelly ? 1 : kItemCost);
  }
  for (const Vec2Int at : board.Coordinates()) {
    if (board[at]) cost += CostOfCell(board, goals, at);
  }
  for (int column = 0; column < board.Width(); ++column) {
    const size_t freeRows = board.Height() - board.SurfaceCell(column).y;
    // Three or more free rows cost nothing; the size check also keeps the index inside the table.
    if (freeRows < kCrowdingCosts.size()) cost += kCrowdingCosts[freeRows];
  }
  return cost;
}

}  // namespace Tamsel
