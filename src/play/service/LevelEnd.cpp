/*
 * Moves a level from Playing to Ended by one of two ways, a finished board or a confirmed quit;
 * each checks the state again after its wait, so the second to arrive books nothing.
 */
#include "play/service/LevelEnd.h"

#include <algorithm>

namespace Tamsel {

void LevelEnd::OnLevelWon(const CollectedItems& collectedBoardItems) {
  if (_context.Phase == LevelPhase::Playing) _ledger.RecordWin(collectedBoardItems);
}

Task<> LevelEnd::OnLevelComplete(bool hasWon, CollectedItems collectedBoardItems) {
  // The player may quit while this waits, so the phase is tested after it.
  co_await _question;
  if (_context.Phase != LevelPhase::Playing) co_return;
  Stop();
  if (hasWon) {
    _ledger.BookWin(collectedBoardItems);
  } else {
    _ledger.BookLoss(_context.Mode.MovesLeft() == 0 ? "out_of_moves" : "out_of_board");
  }
  co_await _result.ShowWinLosePopup(hasWon);
}

void LevelEnd::PauseMenuLeaveGameInvoked() {
  if (!MayAskToLeave()) return;
  _boosters.ConsumeBoosters().Detach();
  _question = _context.Attempt("leave the level", AskToLeave());
}

Task<> LevelEnd::AskToLeave() {
  // The level may have been won behind the popup; the quit is then dropped and OnLevelComplete
  // books the win.
  if (!co_await _quit.ShowQuitGamePopup() || IsWon()) co_return;
  Stop();
  _ledger.BookLoss("opted_quit");
  _result.ShowWinLosePopup(false).Detach();
}

bool LevelEnd::MayAskToLeave() const {
  return _context.Phase == LevelPhase::Playing && _question.IsDone() && _offer.IsDone() && !IsWon();
}

bool LevelEnd::IsWon() const {
  if (_ledger.HasRecordedWin()) return true;
  const std::vector<GoalResult> goals = _context.Mode.Goals();
  // `all_of` is true for an empty list, so a level without goals would count as won.
  return !goals.empty() && std::ranges::all_of(goals, &GoalResult::IsCompleted);
}

void LevelEnd::Stop() {
  // Set first, so that calls made during the steps below find the level ended.
  _context.Phase = LevelPhase::Ended;
  _boosters.ConsumeBoosters().Detach();
  _context.Tutorials().AbandonTutorial();
  if (_context.Manager) _context.Manager->OnLevelEnd();
}

}  // namespace Tamsel
