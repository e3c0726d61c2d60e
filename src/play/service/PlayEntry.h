// What a press of Play leads to: a level, the lives offer, the league, or a look for new levels.
#pragma once

#include "play/offers/LivesOffer.h"
#include "play/service/ReturnHome.h"

namespace Tamsel {

class AbstractLeaderboardEvent;

class PlayEntry {
 public:
  PlayEntry(LevelContext& context, LivesOffer& lives, ReturnHome& home)
      : _context(context), _lives(lives), _home(home) {}

  Task<> OnPlayButtonClicked();

 private:
  Task<> Route();
  Task<> StartLevelNormally();
  Task<> JoinLeague(AbstractLeaderboardEvent* league);
  Task<> ShowJoinPopup();
  Task<> OnLevelsExhausted(std::string leagueMinLevel);
  Task<> LookForNewLevels(std::string leagueMinLevel);
  Task<> OfferUpdate(bool hasNewLevels);

  LevelContext& _context;
  LivesOffer& _lives;
  ReturnHome& _home;
  Task<> _press;
};

}  // namespace Tamsel
