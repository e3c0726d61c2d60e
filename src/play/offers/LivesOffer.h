// Sells a refill to a player who has no life left.
#pragma once

#include "play/offers/CoinPurchase.h"

namespace Tamsel {

class LivesOffer {
 public:
  LivesOffer(LevelContext& context, CoinPurchase& purchase) : _context(context), _purchase(purchase) {}

  /// Asks the backend before it says no, and when infinite lives have run out.
  Task<bool> HasLives();
  /// True when the refill was bought. The popup closes by itself when the next life arrives.
  Task<bool> ShowNoLivesPopup();

 private:
  Task<bool> Ask(StoreItemRecord refill);

  LevelContext& _context;
  CoinPurchase& _purchase;
};

}  // namespace Tamsel
