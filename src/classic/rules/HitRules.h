// Which items a board hits as it stands, and how often.
#pragma once

#include <map>
#include <vector>

#include "classic/rules/BoardMatchChecker.h"

namespace Tamsel::Classic {

struct ItemHits {
  int InstanceId;
  int Hits;
};

/// One hit for each completed line through an item, up to the hits it has left; then one for what lies under
/// each regular item among them; then one for each duck that has reached the bottom.
std::vector<ItemHits> GetItemHits(const CellStateGrid& board, const MatchData& matchData);

/// How many items of each kind the completed lines of the board collect at once: those they hit as often as
/// the items have hits left. What falls or is uncovered afterwards may collect more.
std::map<BoardItemType, int> GetItemsCollectedAtOnce(const CellStateGrid& board);

/// What the bonus of a won level collects from its settled board: every regular item that a line could
/// take, and a block for each move left, as far as there are free cells for them. Nothing when no move is
/// left.
std::map<BoardItemType, int> GetItemsCollectedByWinBonus(const CellStateGrid& board, int movesLeft);

}  // namespace Tamsel::Classic
