// The one way that the game's paid paths, the shop's and the level's alike, buy a store item with coins.
//
// Each purchase ends made, not made or not known (`EconomyService::BuyAsync`). While it is not known, the
// wallet, the inventory and the lives are read again, so that whatever the backend made shows, and an offer
// uses the goods before it charges again; the next purchase first asks about the lost ones once more.
#pragma once

#include "platform/backend/services/EconomyService.h"

namespace Ostrel {

/// `whenMade` sends the coins spent: it runs once, when the purchase is known to have been made, which may be
/// at a later question, after its screen has gone.
Task<PurchaseResult> BuyStoreItemAsync(std::string itemId, std::function<void()> whenMade);

/// Asks about the purchases whose outcome was not known. True when one of them was made, and the holdings
/// have been read again.
Task<bool> SettleLostPurchasesAsync();

}  // namespace Ostrel
