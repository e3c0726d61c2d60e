// Opens an attempt at a level, and leads home when its scene cannot be set up.
#pragma once

#include "play/service/ReturnHome.h"

namespace Tamsel {

class LevelStart {
 public:
  LevelStart(LevelContext& context, LevelLedger& ledger, ReturnHome& home)
      : _context(context), _ledger(ledger), _home(home) {}

  /// `levelId` is the level's place in the catalogue. With `lifeAtStake` it costs a life if the app ends in
  /// it.
  void BeginAttempt(std::shared_ptr<const BaseLevelData> level, int levelId, bool lifeAtStake);
  /// Loads the mode's scene and finds its manager; fails when there is none.
  Task<> LoadLevelScene();
  /// True when `setUp` has made the level playable. Otherwise the attempt is void and the player goes home.
  Task<bool> Launch(Task<> setUp);

 private:
  LevelContext& _context;
  LevelLedger& _ledger;
  ReturnHome& _home;
};

}  // namespace Tamsel
