// Runs the choice of pre-level boosters, and pays for the chosen ones.
#pragma once

#include "play/offers/BoosterOffer.h"

namespace Tamsel {

class PreLevelBoosterPopup;

class PreLevelChoice {
 public:
  PreLevelChoice(LevelContext& context, BoosterStock& stock, BoosterOffer& offer)
      : _context(context), _stock(stock), _offer(offer) {}

  /// None when the player backed out, which only the home screen allows.
  Task<std::optional<PreLevelSelection>> ShowPreLevelBoostersPopup();

 private:
  Task<Handle<PreLevelBoosterPopup>> Open();
  void Consume(const PreLevelSelection& selection) const;

  LevelContext& _context;
  BoosterStock& _stock;
  BoosterOffer& _offer;
};

}  // namespace Tamsel
