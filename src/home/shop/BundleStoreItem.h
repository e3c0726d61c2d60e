// The cards of bundles and offers, which also show a name and the items granted.
#pragma once

#include <set>

#include "home/shop/StoreItemCard.h"

namespace Ostrel {

/// The framework's card. The attribute `element` names the template of a reward.
class TemplateBundleStoreItem : public StoreItemCard {
 public:
  void Populate(const StoreItemRecord& storeItem) override;

 protected:
  void Configure(const Attributes& attributes) override;
  void ShowIcon(Image& icon, const Sprite& picture) override;
  virtual Node& HolderOf(const std::string& /*itemId*/) const { return *_bundleElementsHolder; }

 private:
  Part<Label> _bundleName{this, "Name"};
  Part<Node> _bundleElementsHolder{this, "Rewards"};
  std::string _bundleElementTemplate;
  std::set<std::string> _shownItemIds;
};

}  // namespace Ostrel

namespace Tamsel {

/// Has a background for each category, a banner for the one-time offer, and a line for pre-level boosters.
class BundleStoreItem : public TemplateBundleStoreItem {
 public:
  void Populate(const StoreItemRecord& storeItem) override;

 protected:
  Node& HolderOf(const std::string& itemId) const override;

 private:
  Part<Image> _cardBackGround{this, "Body"};
  Part<Node> _oneTimeBanner{this, "OneTimeBanner"};
  Part<Node> _preLevelHolder{this, "PreLevelRewards"};
};

}  // namespace Tamsel
