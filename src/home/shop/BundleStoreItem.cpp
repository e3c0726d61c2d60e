/*
 * Adds a name and a row of rewards to the common card, and on top of that the game's own
 * background, banner and second row. The derived Populate calls the base one, which in turn asks
 * the virtual HolderOf where each reward goes.
 */
#include "home/shop/BundleStoreItem.h"

#include "board/rules/state/Booster.h"
#include "core/Constants.h"
#include "home/shop/BundleElement.h"
#include "platform/base/Log.h"
#include "platform/engine/templates/Attributes.h"

namespace Ostrel {

void TemplateBundleStoreItem::Configure(const Attributes& attributes) {
  StoreItemCard::Configure(attributes);
  _bundleElementTemplate = attributes.RequiredText("element");
}

void TemplateBundleStoreItem::Populate(const StoreItemRecord& storeItem) {
  _bundleName->SetText(storeItem.Name);
  StoreItemCard::Populate(storeItem);
  for (const auto& [id, count] : storeItem.AvailableRewards.Guaranteed.Items) {
    // Populate runs again on every rebuild, so an id that already has its element is skipped;
    // otherwise the rewards would pile up.
    if (!_shownItemIds.insert(id).second) continue;
    HolderOf(id).Instantiate<TemplateBundleElement>(_bundleElementTemplate).Set(FindPicture(id), count.Min);
  }
}

void TemplateBundleStoreItem::ShowIcon(Image& icon, const Sprite& picture) {
  StoreItemCard::ShowIcon(icon, picture);
  // Follows the base call because the native size is taken from the sprite just set.
  icon.SetNativeSize();
}

}  // namespace Ostrel

namespace Tamsel {

void BundleStoreItem::Populate(const StoreItemRecord& storeItem) {
  // An item of category "Offers" looks for the picture "Background_Offers", among the same
  // pictures as the icons.
  const std::string key = "Background_" + storeItem.Category;
  if (const Sprite* background = FindPicture(key)) {
    _cardBackGround->SetSprite(background);
  } else {
    EngineLog().Error("Couldn't get background sprite for this category: {0} in this item: {1}", key,
                      storeItem.Id);
  }
  _oneTimeBanner->SetActive(storeItem.Id == "special_offer");
  TemplateBundleStoreItem::Populate(storeItem);
  // Comes after the base Populate, which adds the children that are counted here.
  _preLevelHolder->SetActive(_preLevelHolder->ChildCount() > 0);
}

Node& BundleStoreItem::HolderOf(const std::string& itemId) const {
  const auto booster = FindBooster(itemId);
  const bool isPreLevel = booster && LiesOnBoard(*booster);
  return isPreLevel ? *_preLevelHolder : TemplateBundleStoreItem::HolderOf(itemId);
}

}  // namespace Tamsel
