// Which items a board hits as it stands, and how often.
#pragma once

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

}  // namespace Tamsel::Classic
