// What all cards of the shop show: a picture, the coins granted, the price and the buy button.
#pragma once

#include <map>

#include "platform/backend/records/StoreItemRecord.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Label.h"

namespace Ostrel {

class AbstractStoreItemsManager;

class IStoreItemCard {
 public:
  virtual ~IStoreItemCard() = default;
  /// Once, right after the card is created.
  virtual void Setup(AbstractStoreItemsManager& storeManager) = 0;
  /// Again with a fresh record on every rebuild that keeps the card.
  virtual void Populate(const StoreItemRecord& storeItem) = 0;
  virtual void ShowInitialAnimation(int index) = 0;
};

/// The least that the item grants. Throws when it grants no coins.
int64_t GuaranteedCoins(const StoreItemRecord& storeItem);

/// The template lists the card's pictures as `<picture id="..." sprite="..."/>`.
class StoreItemCard : public Component, public IStoreItemCard {
 public:
  void Setup(AbstractStoreItemsManager& storeManager) override;
  void Populate(const StoreItemRecord& storeItem) override;
  void ShowInitialAnimation(int index) override;

 protected:
  void Configure(const Attributes& attributes) override;
  /// Null when the card has no such picture.
  const Sprite* FindPicture(const std::string& id) const;
  virtual void ShowIcon(Image& icon, const Sprite& picture) { icon.SetSprite(&picture); }

 private:
  void PopulateIcon();

  Part<Node> _content{this, "Body"};
  Part<Image> _mainIcon{this, "Picture"};
  Part<Label> _coins{this, "Coins"};
  Part<Label> _price{this, "Price"};
  Part<Label> _description{this, "Description", Need::Optional};
  Part<Button> _buyButton{this};
  std::map<std::string, const Sprite*> _pictures;
  StoreItemRecord _storeItem;
};

/// The framework's card of a coin pack.
class TemplateRegularStoreItem : public StoreItemCard {};

}  // namespace Ostrel

namespace Tamsel {

class RegularStoreItem : public StoreItemCard {};

}  // namespace Tamsel
