// Buys a store item with coins, and answers every failure with a popup.
#pragma once

#include "platform/backend/services/EconomyService.h"
#include "play/service/LevelContext.h"

namespace Tamsel {

/// -1 for an item that has no price in coins.
int64_t CoinPriceOf(const StoreItemRecord& item);
/// The caption of a button that buys the item, as in "Buy (coin) 600".
std::string PriceCaption(std::string_view verb, const StoreItemRecord& item);

class CoinPurchase {
 public:
  explicit CoinPurchase(LevelContext& context) : _context(context) {}

  /// True when it was paid for. With too few coins the shop opens in place of the purchase. `isHeld` tells
  /// whether the goods are held already, paid for by a purchase whose answer was lost or that the app did not
  /// live to use: then nothing is charged, and it is true too. While the game cannot learn whether an earlier
  /// purchase of the same goods was made, nothing is charged either (`BuyStoreItemAsync`): the player is told
  /// that the line is lost.
  Task<bool> PurchaseStoreItem(std::string itemId, std::function<bool()> isHeld = {});
  /// Asks about the purchases whose outcome was not known, and reads what they paid for, behind the loading
  /// popup.
  Task<> SettleFirst();

 private:
  Task<bool> Buy(StoreItemRecord item);
  Task<> ShowShop();
  /// The connection-lost popup where the network is to blame or the outcome is not known, else the error.
  Task<> ShowFailure(std::string itemId, PurchaseResult result);
  Task<> ShowPurchaseError();
  /// Sends the coins spent as the level stands now, and marks `made`: the purchase may be found made later.
  std::function<void()> SpendingReport(const StoreItemRecord& item, std::shared_ptr<bool> made) const;

  LevelContext& _context;
};

}  // namespace Tamsel
