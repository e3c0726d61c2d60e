// The shop's cards as a player finds them: each "Buy" button with the store item of its card, and what that
// item costs and gives.
#pragma once

#include <utility>
#include <vector>

#include "platform/backend/services/EconomyService.h"
#include "playtest/Accounts.h"
#include "playtest/Playtest.h"
#include "playtest/Sight.h"

namespace Tamsel {

/// The shop's cards that can be bought now, each by its button.
std::vector<std::pair<Sight::ReachableButton, StoreItemRecord>> ShopCards(Playtest& playtest);

Goods GoodsOf(const StoreItemRecord& item);

}  // namespace Tamsel
