// The one way that the game's paid paths, the shop's and the level's alike, buy a store item with coins.
//
// Each purchase ends made, not made or not known (`EconomyService::BuyAsync`). While it is not known,
// `HoldingsCatchUp` holds it in doubt: the wallet, the inventory and the lives are read again at once, and
// once more when the line is back, so that whatever the backend made shows. Before a purchase, the paid paths
// settle what is in doubt if they can; while a purchase in doubt may have paid for the same goods already,
// nothing is charged, and the purchase ends not made, as one that the network failed.
#pragma once

#include "platform/backend/BackendErrors.h"
#include "platform/backend/services/EconomyService.h"

namespace Ostrel {

/// Why a purchase charged nothing: an earlier one in doubt may have paid for the same goods. The line that
/// lost that answer is the cause, so it is a network failure: a level tells the player that the line is lost,
/// and the shop words it as every failure of its own.
struct HeldBackInDoubtError : NetworkError {
  using NetworkError::NetworkError;
};

/// `whenMade` sends the coins spent: it runs once, when the purchase is known to have been made, which may be
/// at a later question, after its screen has gone. Call `CatchUpHoldingsAsync` first, so that what can be
/// settled is, and the coins spent of an earlier purchase found made are told before these.
Task<PurchaseResult> BuyStoreItemAsync(std::string itemId, std::function<void()> whenMade);

/// Settles the purchases whose outcome was not known (`EconomyService::SettleLostPurchasesAsync`), and reads
/// the holdings again: one round of `HoldingsCatchUp` now. True when nothing is left in doubt: every purchase
/// told, and what it paid for read.
Task<bool> CatchUpHoldingsAsync();
/// Whether settling is called for: a purchase was not known, or the holdings could not be read after one.
bool HoldingsInDoubt();

/// Reads the wallet and the inventory after a purchase, or once the line is back should that fail.
Task<> ReadWalletAndInventoryAfterPurchase();

}  // namespace Ostrel
