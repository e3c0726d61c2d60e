// The one way that the game's paid paths, the shop's and the level's alike, buy a store item with coins.
//
// Each purchase ends made, not made or not known (`EconomyService::BuyAsync`). While it is not known, the
// wallet, the inventory and the lives are read again, and once more when the line is back
// (`HoldingsCatchUp`), so that whatever the backend made shows; an offer uses the goods before it charges
// again, and does not charge again while it cannot tell whether they were paid for.
#pragma once

#include "platform/backend/services/EconomyService.h"

namespace Ostrel {

/// `whenMade` sends the coins spent: it runs once, when the purchase is known to have been made, which may be
/// at a later question, after its screen has gone.
Task<PurchaseResult> BuyStoreItemAsync(std::string itemId, std::function<void()> whenMade);

/// Settles the purchases whose outcome was not known (`EconomyService::SettleLostPurchasesAsync`), and reads
/// the holdings again: one round of `HoldingsCatchUp` now. True when nothing is left in doubt: every purchase
/// told, and what it paid for read.
Task<bool> CatchUpHoldingsAsync();
/// Whether settling is called for: a purchase was not known, or the holdings could not be read after one.
bool HoldingsInDoubt();
/// Whether the goods of `item` may be held already, paid for by a purchase that was not known, while the game
/// cannot see them: buying it then could charge twice.
bool MayHoldUnseen(const StoreItemRecord& item);

/// Reads the wallet and the inventory after a purchase, or once the line is back should that fail.
Task<> ReadHoldingsAfterPurchase();

}  // namespace Ostrel
