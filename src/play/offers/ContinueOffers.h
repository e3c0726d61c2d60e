// The offers that save a level which is about to be lost: extra moves, and the broom for a full board.
#pragma once

#include "play/offers/CoinPurchase.h"
#include "play/offers/QuitQuestion.h"
#include "play/popups/FlowPopups.h"
#include "play/service/BoosterStock.h"

namespace Tamsel {

/// A player who declines is asked about quitting, and gets the same offer again unless they do. The broom
/// may be offered as declinable, for a player who still has boosters to play.
class ContinueOffers {
 public:
  ContinueOffers(LevelContext& context, CoinPurchase& purchase, BoosterStock& stock, QuitQuestion& quit)
      : _context(context), _purchase(purchase), _stock(stock), _quit(quit) {}

  Task<std::optional<RewardItems>> TriggerOutOfMovesFlow();
  /// A `declinable` offer that the player closes gives false at once, without the question about quitting.
  Task<bool> TriggerOutOfBoardFlow(bool declinable);

 private:
  struct Offer {
    StoreItemRecord Item;
    LayoutData Popup;
    /// What the item grants, and playing on uses up.
    std::string ConsumedId;
    int64_t ConsumedCount;
    bool Declinable = false;
  };

  std::optional<StoreItemRecord> Find(const std::string& itemId) const;
  std::string MovesOfferId() const;
  LayoutData OutOfMovesPopup(const RewardItems& rewards) const;
  /// True when it was bought, false when the player quit or declined a declinable offer.
  Task<bool> Insist(Offer offer);
  Task<bool> Sell(Offer offer);

  LevelContext& _context;
  CoinPurchase& _purchase;
  BoosterStock& _stock;
  QuitQuestion& _quit;
};

}  // namespace Tamsel
