// Keeps a card for each item that the shop sells, and runs their purchase.
#pragma once

#include <map>

#include "platform/backend/records/StoreItemRecord.h"
#include "platform/backend/services/EconomyService.h"
#include "platform/engine/scene/Component.h"

namespace Ostrel {

class LoadingPopup;

/// The cards go into "Content". Attributes, all templates: `bundleCard`, `regularCard`, and optionally
/// `loadingPopup` and `generalPopup`.
class AbstractStoreItemsManager : public Component {
 public:
  /// Builds the listing, which follows the economy service from then on.
  void Initialize();
  /// Asks the backend for the items, but only while there is no card.
  Task<> OnShown();
  /// Whether the item was bought, once the player has seen the result.
  Task<bool> BuyStoreItem(StoreItemRecord storeItem);

 protected:
  void Configure(const Attributes& attributes) override;
  virtual bool IsBundleCategory(const std::string& category) const = 0;
  /// The sound of one purchase's outcome, heard as it is shown.
  virtual void OnSoftCurrencyPurchaseResult(bool isPurchaseSuccessful, const StoreItemRecord& storeItem) = 0;
  /// Reports the coins spent on the item. It runs once the purchase is known to have been made, which may be
  /// later, after the shop has gone; empty for none.
  virtual std::function<void()> SpendingReport(const StoreItemRecord& storeItem) const = 0;

 private:
  using StoreItems = std::vector<StoreItemRecord>;

  void GetStoreItems();
  void RemoveCardsExcept(const StoreItems& bundles, const StoreItems& coins);
  void PopulateStoreItems(const StoreItems& storeItems, const std::string& cardTemplate, int& newCards);
  void CreateCard(const StoreItemRecord& storeItem, const std::string& cardTemplate, int index);

  Task<PurchaseResult> PurchaseAndReport(StoreItemRecord storeItem);
  Task<> ShowResult(PurchaseResult result);
  /// Blocks all touches. Null when the template names no overlay.
  Task<Handle<LoadingPopup>> OpenOverlay(std::optional<int> showContentDelayMs);

  Part<Node> _storeContainer{this, "Content"};
  std::string _bundleCard, _regularCard, _loadingPopup, _generalPopup;
  /// By the id of the item.
  std::map<std::string, Handle<Node>> _cards;
};

/// The framework's listing, which has no offers and reports nothing.
class TemplateStoreItemsManager : public AbstractStoreItemsManager {
 protected:
  bool IsBundleCategory(const std::string& category) const override { return category == "Bundle"; }
  void OnSoftCurrencyPurchaseResult(bool, const StoreItemRecord&) override {}
  std::function<void()> SpendingReport(const StoreItemRecord&) const override { return {}; }
};

}  // namespace Ostrel
