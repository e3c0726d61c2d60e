// Shows how a level ended, and goes where the player chooses: home, or into another attempt.
#pragma once

#include "play/offers/LivesOffer.h"
#include "play/popups/FlowPopups.h"
#include "play/service/ReturnHome.h"

namespace Tamsel {

class ResultFlow {
 public:
  ResultFlow(LevelContext& context, LevelLedger& ledger, LevelEvents& events, LivesOffer& lives,
             ReturnHome& home)
      : _context(context), _ledger(ledger), _events(events), _lives(lives), _home(home) {}

  Task<> ShowWinLosePopup(bool hasWon);

 private:
  Task<> ShowWin();
  Task<> ShowLoss();
  /// True for the green button.
  Task<bool> Ask(bool hasWon);
  Task<> AskAndRetry();
  LayoutData WinData() const;
  LayoutData LossData() const;

  LevelContext& _context;
  LevelLedger& _ledger;
  LevelEvents& _events;
  LivesOffer& _lives;
  ReturnHome& _home;
};

}  // namespace Tamsel
