/*
 * Works out what the completed lines of a board hit, and from that what they collect. Hits gather
 * in one list keyed by instance id, filled in passes: lines, then under layers, then landed ducks.
 * The collecting functions only count and leave the board as it is.
 */
#include "classic/rules/HitRules.h"

#include <algorithm>
#include <set>

#include "classic/rules/BoardQueries.h"

namespace Tamsel::Classic {
namespace {

// Adds an entry with 0 hits for a new item. The reference is good only until the next call, which
// may grow the vector.
int& HitsOf(std::vector<ItemHits>& hits, const BoardItemData& item) {
  const auto entry = std::ranges::find(hits, item.InstanceId, &ItemHits::InstanceId);
  return entry != hits.end() ? entry->Hits : hits.emplace_back(item.InstanceId, 0).Hits;
}

void AddLineHits(std::vector<ItemHits>& hits, const CellStateGrid& board, const Line& line) {
  std::set<int> hitByThisLine;
  for (const Vec2Int cell : line) {
    const BoardItemData& item = *board[cell]->GetTopBoardItem();
    // A large item can lie on several cells of one line, yet the line hits it once.
    if (!hitByThisLine.insert(item.InstanceId).second) continue;
    int& count = HitsOf(hits, item);
    // An item with 1 hit left on two crossing lines stays at min(2, 1) = 1, while one with 3 left
    // reaches 2.
    count = std::max(0, std::min(count + 1, item.HitsLeft));
  }
}

void AddUnderLayerHits(std::vector<ItemHits>& hits, const CellStateGrid& board, const Line& line) {
  for (const Vec2Int cell : line) {
    const BoardItemData* under = board[cell]->Layer(kUnderLayer);
    // Sets the count instead of adding, so a crossing of two lines still gives the under layer a
    // single hit.
    if (under && board[cell]->HasRegularLayer()) HitsOf(hits, *under) = 1;
  }
}

void AddLandedDucks(std::vector<ItemHits>& hits, const CellStateGrid& board) {
  for (int x = 0; x < board.Width(); ++x) {
    // Climbs past the holes at the foot of the column. A column of holes alone ends above the
    // board, hence the null check on the state.
    Vec2Int lowest(x, 0);
    while (board.Contains(lowest) && !board[lowest]) ++lowest.y;
    const BoardCellState* state = StateAt(board, lowest);
    if (state && state->HasLayerOfType(BoardItemType::Duck)) HitsOf(hits, *state->Layer(kMainLayer)) = 1;
  }
}

}  // namespace

std::vector<ItemHits> GetItemHits(const CellStateGrid& board, const MatchData& matchData) {
  std::vector<ItemHits> hits;
  const std::vector<Line> lines = matchData.AllMatchedLines();
  for (const Line& line : lines) AddLineHits(hits, board, line);
  for (const Line& line : lines) AddUnderLayerHits(hits, board, line);
  AddLandedDucks(hits, board);
  return hits;
}

std::map<BoardItemType, int> GetItemsCollectedAtOnce(const CellStateGrid& board) {
  // An item that spans several cells turns up in each of them; `emplace` keeps the first entry, so
  // it is listed once.
  std::map<int, const BoardItemData*> items;
  for (const auto& cell : board) {
    if (!cell) continue;
    for (int layer = kUnderLayer; layer <= kCoverLayer; ++layer) {
      if (const BoardItemData* item = cell->Layer(layer)) items.emplace(item->InstanceId, item);
    }
  }
  std::map<BoardItemType, int> collected;
  for (const auto [id, hits] : GetItemHits(board, BoardMatchChecker::GetMatchData(board))) {
    const auto item = items.find(id);
    if (item != items.end() && hits > 0 && hits >= item->second->HitsLeft) ++collected[item->second->Type];
  }
  return collected;
}

std::map<BoardItemType, int> GetItemsCollectedByWinBonus(const CellStateGrid& board, int movesLeft) {
  std::map<BoardItemType, int> collected;
  if (movesLeft <= 0) return collected;
  for (const auto& cell : board) {
    if (cell && cell->HasRegularLayer()) ++collected[cell->Layer(kMainLayer)->Type];
  }
  // The blocks go to free cells only, and fewer of them are left than moves on a crowded board.
  if (const int blocks = std::min(movesLeft, static_cast<int>(GetPlaceableCells(board).size())); blocks > 0)
    collected[BoardItemType::Block] += blocks;
  return collected;
}

}  // namespace Tamsel::Classic
