// The game's shop listing: it sells offers beside the bundles, and reports each purchase.
#pragma once

#include "home/shop/AbstractStoreItemsManager.h"

namespace Tamsel {

/// The attribute `sourceName` is the reason reported with the coins spent.
class StoreItemsManager : public AbstractStoreItemsManager {
 protected:
  void Configure(const Attributes& attributes) override;
  bool IsBundleCategory(const std::string& category) const override {
    return category == "Bundle" || category == "Offers";
  }
  void OnSoftCurrencyPurchaseResult(bool isPurchaseSuccessful, const StoreItemRecord& storeItem) override;
  std::function<void()> SpendingReport(const StoreItemRecord& storeItem) const override;

 private:
  std::string _sourceName;
};

}  // namespace Tamsel
