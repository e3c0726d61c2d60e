// Sells a pack of three to a player who tapped a booster of which none is left.
#pragma once

#include "play/offers/CoinPurchase.h"
#include "play/popups/GeneralLayoutPopupInfoIcon.h"
#include "play/service/BoosterStock.h"

namespace Tamsel {

class BoosterOffer {
 public:
  BoosterOffer(LevelContext& context, CoinPurchase& purchase, BoosterStock& stock)
      : _context(context), _purchase(purchase), _stock(stock) {}

  /// True when the pack was bought. Throws `ArgumentError` when the store has none.
  Task<bool> ShowBuyBoosterPopup(Booster booster);
  /// By the id: the classic mode's boosters are not `Booster`s.
  Task<bool> ShowBuyBoosterPopup(std::string classicBoosterId);

 private:
  using Icon = GeneralLayoutPopupInfoIcon::GeneralLayoutPopupIconData;

  /// `boosterId` names the booster in the inventory, and with "_3" its pack in the store.
  Task<bool> Offer(std::string boosterId, Icon icon);
  Task<bool> Buy(std::string packId, std::string boosterName);

  LevelContext& _context;
  CoinPurchase& _purchase;
  BoosterStock& _stock;
};

}  // namespace Tamsel
