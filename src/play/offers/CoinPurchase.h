// Buys a store item with coins, and answers every failure with a popup.
#pragma once

#include "platform/backend/records/StoreItemRecord.h"
#include "play/service/LevelContext.h"

namespace Tamsel {

/// -1 for an item that has no price in coins.
int64_t CoinPriceOf(const StoreItemRecord& item);
/// The caption of a button that buys the item, as in "Buy (coin) 600".
std::string PriceCaption(std::string_view verb, const StoreItemRecord& item);

class CoinPurchase {
 public:
  explicit CoinPurchase(LevelContext& context) : _context(context) {}

  /// True when it was paid for. With too few coins the shop opens in place of the purchase.
  Task<bool> PurchaseStoreItem(std::string itemId);

 private:
  Task<> Buy(std::string itemId);
  Task<> ShowShop();
  Task<> ShowFailure(std::string itemId, std::exception_ptr error);
  Task<> ShowPurchaseError();
  void ReportSpending(const StoreItemRecord& item) const;

  LevelContext& _context;
};

}  // namespace Tamsel
