// Decides how a level ends, and that it ends once: the board plays on while the player is asked about
// quitting.
#pragma once

#include "play/offers/QuitQuestion.h"
#include "play/service/ResultFlow.h"

namespace Tamsel {

class LevelEnd {
 public:
  LevelEnd(LevelContext& context, BoosterStock& boosters, LevelLedger& ledger, QuitQuestion& quit,
           ResultFlow& result)
      : _context(context), _boosters(boosters), _ledger(ledger), _quit(quit), _result(result) {}

  /// The rules know that the level is won, though its last move and its end have yet to play.
  void OnLevelWon(const CollectedItems& collectedBoardItems);
  Task<> OnLevelComplete(bool hasWon, CollectedItems collectedBoardItems);
  void PauseMenuLeaveGameInvoked();

  /// Runs an offer to play on, which asks about quitting itself. A level that has ended gets `T{}`.
  template <class T>
  Task<T> RunOffer(std::function<Task<T>()> start) {
    co_await _question;
    if (_context.Phase != LevelPhase::Playing) co_return T{};
    const Task<T> offer = start();
    _offer = offer;
    co_return co_await offer;
  }

 private:
  /// No question or offer is open, and the level can still be lost.
  bool MayAskToLeave() const;
  Task<> AskToLeave();
  /// Every goal is met, though the last move and the fireworks may still be playing.
  bool IsWon() const;
  void Stop();

  LevelContext& _context;
  BoosterStock& _boosters;
  LevelLedger& _ledger;
  QuitQuestion& _quit;
  ResultFlow& _result;
  Task<> _question;
  Task<> _offer;
};

}  // namespace Tamsel
