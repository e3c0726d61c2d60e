/*
 * Finds what is to be collected, puts it into a `CollectionWave` and repeats on the changed board
 * until nothing is left to do. Cascades let the board fall after every wave. The booster functions
 * and the collection above a full column do not, so their caller has to settle the board
 * afterwards. The mergeability check plays the same idea through on a board of two cells and
 * touches neither the real board nor a report.
 */
#include "board/rules/moves/JellyBoardItemsCollector.h"

#include <utility>

#include "board/rules/matching/JellyBoardMatchChecker.h"
#include "board/rules/moves/BoosterBlast.h"
#include "board/rules/moves/CollectionWave.h"

namespace Tamsel {

namespace {
constexpr Vec2Int kPairBottom(0, 0);
constexpr Vec2Int kPairTop(0, 1);

// Copies both containers into a board one column wide, so that no other neighbour can take part in
// a match.
BoardState PairOf(const BoardItemContainerState& top, const BoardItemContainerState& bottom) {
  BoardState pair(1, 2);
  pair[kPairBottom] = bottom;
  pair[kPairTop] = top;
  return pair;
}

// Takes a whole block for any one listed quadrant. When two entries lie on the same half, the
// first removes it and the second finds no block and is skipped.
void RemoveMatchedBlocks(RegularJellyBoardItemData& jelly, const CellMatch& match) {
  for (const auto& entry : match.Entries) {
    const JellyBlockData* block = jelly.BlockAt(entry.Position);
    if (block) jelly.JelliesBlockData.RemoveAt(block - jelly.JelliesBlockData.begin());
  }
}

/// The merge check's guess at the regrowth. Unlike the real one it prefers to grow sideways.
void FillEmptyPositionsInBlock(RegularJellyBoardItemData& jelly) {
  for (const auto position : kJellyPositions) {
    // The three neighbours and the quadrant itself make up the whole cell, so a single remaining
    // block is enough to fill it. Quadrants filled earlier in the loop can pass their block on to
    // later ones.
    for (const auto neighbourOf : {GetHorizontalNeighbour, GetVerticalNeighbour, GetDiagonalNeighbour}) {
      JellyBlockData* block = jelly.BlockAt(neighbourOf(position));
      if (block && !jelly.BlockAt(position)) block->OccupiedPositions.Add(position);
    }
  }
}
}  // namespace

bool JellyBoardItemsCollector::CheckOutOfBoardContainersMergeability(const BoardItemContainerState& top,
                                                                     const BoardItemContainerState& bottom) {
  // An obstacle or a booster in either container rules the merge out.
  if (!top.HasRegularJellyOnly() || !bottom.HasRegularJellyOnly()) return false;
  BoardState pair = PairOf(top, bottom);
  while (true) {
    const JellyMatchData matches = JellyBoardMatchChecker::GetMatchData(pair);
    if (matches.IsEmpty()) return false;
    for (const auto& match : matches.DistinctMatches) {
      RegularJellyBoardItemData& jelly = *pair[match.Cell]->Regular;
      RemoveMatchedBlocks(jelly, match);
      if (jelly.GetJellyBlocksCount() == 0) return true;
      // The grown blocks may touch new colours, which the next round checks.
      FillEmptyPositionsInBlock(jelly);
    }
  }
}

CellState JellyBoardItemsCollector::PreformOutOfBoardItemCollection(const BoardItemContainerState& piece,
                                                                    int column) {
  // The column must be full. On a board 8 rows high `bottom` is in row 7 and `top` in row 8, which
  // only the taller board has.
  const Vec2Int bottom = _board.TopCell(column);
  const Vec2Int top = bottom + kPairTop;

  // For the time being the piece has a row of its own, so that it is collected like any cell.
  BoardState tall(_board.Width(), _board.Height() + 1);
  // Relies on the cells being stored row by row from the bottom, so that the extra row comes after
  // all those copied.
  std::ranges::copy(_board, tall.begin());
  tall.PhotosLeft = _board.PhotosLeft;
  tall[top] = piece;

  while (tall[top] && tall[bottom]) {
    // Matches are sought again each round, because the regrowth of either cell can create new
    // ones. The loop also ends when one of the two cells is empty.
    JellyMatchData matches = JellyBoardMatchChecker::GetMatchData(PairOf(*tall[top], *tall[bottom]));
    if (matches.IsEmpty()) break;
    CollectionWave wave(tall);
    for (auto& match : matches.DistinctMatches) {
      // Moves the match from the pair to the board: the pair's (0, 1) with `bottom` at (3, 7)
      // becomes (3, 8).
      match.Cell += bottom;
      wave.CollectJelly(match, 0, /*showMerge=*/true);
      // Only the board's own cell hits its neighbours; the piece above the board does not.
      if (match.Cell == bottom) wave.HitAdjacentObstacles(match);
    }
    wave.Run(_report);
  }

  // Copies by coordinate and leaves out the extra row, whose content is returned instead. The
  // photo count goes back too, as hits lowered it on the taller board.
  for (const Vec2Int at : _board.Coordinates()) _board[at] = tall[at];
  _board.PhotosLeft = tall.PhotosLeft;
  return tall[top];
}

void JellyBoardItemsCollector::PerformBoardItemsCollection() {
  while (true) {
    // The first check takes the board as it stands, so anything that should fall before it has to
    // have fallen already.
    const JellyMatchData matches = JellyBoardMatchChecker::GetMatchData(_board);
    if (matches.IsEmpty()) return;
    CollectionWave wave(_board);
    for (const auto& match : matches.DistinctMatches) {
      wave.CollectJelly(match, 0, /*showMerge=*/true);
      wave.HitAdjacentObstacles(match);
    }
    wave.Run(_report);
    RePositionBoardItems();
  }
}

bool JellyBoardItemsCollector::PerformPreGameBoosterCollection() {
  for (int x = 0; x < _board.Width(); ++x) {
    for (int y = 0; y < _board.Height(); ++y) {
      const CellState& cell = _board[{x, y}];
      if (!cell || !cell->Booster || cell->Booster == Booster::Fireworks) continue;
      // Stops after one booster, so that the caller can settle the board before asking for the
      // next.
      PerformBoosterCollection(*cell->Booster, {x, y});
      return true;
    }
  }
  return false;
}

void JellyBoardItemsCollector::PerformBoosterCollection(Booster booster, Vec2Int cell) {
  std::vector<BoosterBlast> blasts{BoosterBlast(_board, booster, cell)};
  while (!blasts.empty()) {
    CollectionWave wave(_board);
    // `exchange` empties `blasts` first, so the loop walks the old list while blasts waiting for
    // their rockets are added to the new one. Adding to the list being walked would invalidate the
    // loop.
    for (auto& blast : std::exchange(blasts, {})) blast.GiveOrders(wave, blasts);
    wave.Run(_report);
  }
}

void JellyBoardItemsCollector::RePositionBoardItems() {
  FallStep step;
  for (int x = 0; x < _board.Width(); ++x) {
    int freeRow = 0;
    for (int y = 0; y < _board.Height(); ++y) {
      CellState& cell = _board[{x, y}];
      if (!cell) continue;
      // A fixed cell stays put and becomes the floor for those above it. With cells in rows 1, 3
      // and 5 and the middle one fixed, row 1 falls to 0, row 3 stays and row 5 falls to 4.
      if (cell->IsFixed()) freeRow = y;
      if (freeRow < y) {
        _board[{x, freeRow}] = std::exchange(cell, std::nullopt);
        step.Moves.push_back({{x, y}, {x, freeRow}});
      }
      ++freeRow;
    }
  }
  if (!step.Moves.empty()) _report.Steps.emplace_back(std::move(step));
}

}  // namespace Tamsel
