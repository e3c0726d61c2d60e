// Sells a pack of three to a player who tapped a booster of which none is left.
#pragma once

#include "play/offers/CoinPurchase.h"
#include "play/service/BoosterStock.h"

namespace Tamsel {

class BoosterOffer {
 public:
  BoosterOffer(LevelContext& context, CoinPurchase& purchase, BoosterStock& stock)
      : _context(context), _purchase(purchase), _stock(stock) {}

  /// True when the pack was bought. Throws `ArgumentError` when the store has none.
  Task<bool> ShowBuyBoosterPopup(std::string boosterName);

 private:
  Task<bool> Buy(std::string packId, std::string boosterName);

  LevelContext& _context;
  CoinPurchase& _purchase;
  BoosterStock& _stock;
};

}  // namespace Tamsel
