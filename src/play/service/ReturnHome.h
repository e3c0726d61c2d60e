// The way back from a level to the home screen.
#pragma once

#include "play/service/LevelLedger.h"
#include "ui/popups/AbstractPopup.h"
#include "ui/screens/IScreen.h"

namespace Tamsel {

class ReturnHome {
 public:
  ReturnHome(LevelContext& context, LevelLedger& ledger, LevelEvents& events)
      : _context(context), _ledger(ledger), _events(events) {}

  /// With `hasWon` the home screen plays the win's coins and progress. It arrives whatever fails on the way.
  Task<> LeaveGame(bool hasWon);
  Task<> ShowHomeScreen(ViewData data) const;
  /// Tells the live events and the ads policy the level reached.
  void AnnounceLevel();

 private:
  Task<> WaitForBackend() const;
  /// Closes the cover on the home screen as it stands before its show with `result`.
  Task<> UncoverHome(Handle<IPopup> loading, ViewData result) const;
  void AskForAttention() const;

  LevelContext& _context;
  LevelLedger& _ledger;
  LevelEvents& _events;
  /// What `AnnounceLevel` told them last.
  int _announcedLevel = 0;
};

}  // namespace Tamsel
