// The flows of a gameplay service, wired to each other. Each uses only those above it.
#pragma once

#include "play/offers/BoosterOffer.h"
#include "play/offers/ContinueOffers.h"
#include "play/service/LevelEnd.h"
#include "play/service/LevelStart.h"
#include "play/service/PlayEntry.h"

namespace Tamsel {

// Members are built in the order declared and take references to each other, so moving one above a
// member it names would hand it an object not yet built. LevelEvents and LevelLedger store those
// references, so a copied LevelFlows would still work on the Context of the one it was copied
// from.
struct LevelFlows {
  LevelFlows(IAppLogger& logger, UISystem& ui, ILevelMode& mode) : Context(logger, ui, mode) {}

  LevelContext Context;
  BoosterStock Boosters{Context};
  LevelEvents Events{Context};
  LevelLedger Ledger{Context, Boosters, Events};
  CoinPurchase Purchase{Context};
  LivesOffer Lives{Context, Purchase};
  BoosterOffer Packs{Context, Purchase, Boosters};
  QuitQuestion Quit{Context, Events};
  ContinueOffers Continue{Context, Purchase, Boosters, Quit};
  ReturnHome Home{Context, Ledger, Events};
  ResultFlow Result{Context, Ledger, Events, Lives, Home};
  LevelEnd End{Context, Boosters, Ledger, Quit, Result};
  LevelStart Start{Context, Ledger, Home};
  PlayEntry Entry{Context, Lives, Home};
};

}  // namespace Tamsel
