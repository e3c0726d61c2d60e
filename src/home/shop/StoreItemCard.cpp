/*
 * Shows one store item and starts its purchase. Configure collects the pictures by id, Setup
 * connects the button once, and Populate replaces the record and everything drawn from it. The
 * stored record links these steps, since both the icon and the button read it.
 */
#include "home/shop/StoreItemCard.h"

#include "core/Constants.h"
#include "home/shop/AbstractStoreItemsManager.h"
#include "platform/base/Log.h"
#include "platform/engine/templates/Attributes.h"
#include "ui/lists/SlideIn.h"

namespace Ostrel {

int64_t GuaranteedCoins(const StoreItemRecord& storeItem) {
  return storeItem.AvailableRewards.Guaranteed.Currencies.At(Tamsel::Constants::CURRENCIES_COINS).Min;
}

void StoreItemCard::Configure(const Attributes& attributes) {
  for (const Attributes& picture : attributes.Children("picture")) {
    // When an id is listed twice, the later picture replaces the earlier one.
    _pictures[picture.RequiredText("id")] = picture.GetSprite("sprite");
  }
}

const Sprite* StoreItemCard::FindPicture(const std::string& id) const {
  const auto picture = _pictures.find(id);
  return picture == _pictures.end() ? nullptr : picture->second;
}

void StoreItemCard::Setup(AbstractStoreItemsManager& storeManager) {
  Listen(_buyButton->OnClick, [this, manager = Handle<AbstractStoreItemsManager>(storeManager)] {
    // The record is read at the click and not when the listener is made, so the purchase uses the
    // one from the latest Populate. The task is detached because a click handler cannot wait for
    // it.
    manager->BuyStoreItem(_storeItem).Detach();
  });
}

void StoreItemCard::Populate(const StoreItemRecord& storeItem) {
  // Stored first, since PopulateIcon reads the member and not the parameter.
  _storeItem = storeItem;
  _price->SetText(storeItem.Cost.PriceText);
  _coins->SetText(std::to_string(GuaranteedCoins(storeItem)));
  if (_description) _description->SetText(storeItem.Description);
  PopulateIcon();
}

// A missing property or picture is only logged: the icon stays as it was and the card can still be
// used.
void StoreItemCard::PopulateIcon() {
  const std::string* spriteId = _storeItem.AdditionalProperties.Find("sprite_id");
  if (!spriteId) {
    EngineLog().Error("sprite_id hasn't been defined in the AdditionalProprties for this item {0}!",
                      _storeItem.Id);
  } else if (const Sprite* picture = FindPicture(*spriteId)) {
    ShowIcon(*_mainIcon, *picture);
  } else {
    EngineLog().Error("Couldn't get item sprite for this sprite id: {0} in this item: {1}", *spriteId,
                      _storeItem.Id);
  }
}

void StoreItemCard::ShowInitialAnimation(int index) { SlideIn(*_content, index); }

}  // namespace Ostrel
