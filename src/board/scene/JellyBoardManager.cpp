/*
 * Turns drags, drops and booster taps into moves on the board. A move is worked out by
 * `BoardRules`, loaded as a report into `_player`, announced to the level through `ReportMove`,
 * played on the screen and closed by `FinishMove`, which hands control back to the level.
 * `Initialize` has to run first, since the handlers use the level, the board, the spawner and the
 * player unchecked.
 */
#include "board/scene/JellyBoardManager.h"

#include <utility>

#include "board/rules/moves/BoardRules.h"
#include "board/rules/moves/JellyBoardItemsCollector.h"
#include "core/feedback/Feedback.h"
#include "platform/base/Log.h"

namespace Tamsel {

namespace {
/// Where the tools aim, from the middle of the tapped cell: the hammer in cells, the others in board units.
constexpr Vec2 kHammerAim(0.45f, 0.25f);
constexpr Vec2 kSweepAim(0.2f, 0);

/// Input is off during a move, so whatever fails, the move must still reach its end.
Task<> LogFailureOf(Task<> step) {
  if (const auto error = co_await ErrorOf(step)) {
    EngineLog().Error("[JellyBoardManager]: part of a move failed: {0}", Describe(error));
  }
}

Task<> Call(std::function<void()> step) {
  step();
  co_return;
}

// Wraps a plain callback as a task, so that an exception from the level is logged and the move
// goes on.
void Attempt(std::function<void()> step) { LogFailureOf(Call(std::move(step))).Detach(); }
}  // namespace

void JellyBoardManager::Initialize(IJellyLevelFlow& gameManager, JellyGameBoard& gameBoard,
                                   JellySpawnerManager& spawnerManager) {
  _gameManager = gameManager;
  _gameBoard = gameBoard;
  _spawnerManager = spawnerManager;
  _player.emplace(*this, gameBoard);
}

void JellyBoardManager::StartGamePieceDrag() { _gameManager->OnGamePieceStartDrag(); }

void JellyBoardManager::OnGamePieceDrag(Vec2 dragPosition) {
  if (!_spawnerManager->CurrentGamePiece()) return;
  MovePieceTo(dragPosition);
  const int column = _gameBoard->NearestColumn(dragPosition);
  // Staying over the same column ends here, so the sound and the highlight follow a change of
  // column and not every drag event.
  if (!AcceptsPieces(column) || column == _highlightedColumn) return;

  HighlightColumn(column);
  Feedback::Play(AudioName::ButtonPressSfx);
  CheckGamePiecePlacementAndHighlight(column);
}

void JellyBoardManager::CancelGamePieceDrag() {
  EndGamePieceDrag();
  if (JellyGamePiece* piece = _spawnerManager->CurrentGamePiece()) {
    piece->ToggleHighlight(false);
    piece->GetNode().SetPosition(Vec2(0));
  }
}

void JellyBoardManager::EndGamePieceDrag() {
  HighlightColumn(std::nullopt);
  if (_spawnerManager->CurrentGamePiece()) _gameManager->OnGamePieceEndDrag();
}

Task<> JellyBoardManager::OnGamePieceDropped(Vec2 dragPosition) {
  EndGamePieceDrag();
  const JellyGamePiece* piece = _spawnerManager->CurrentGamePiece();
  const int column = _gameBoard->NearestColumn(dragPosition);
  if (!piece || !AcceptsPieces(column)) co_return;

  // Snaps the piece to its column. Any row would do, as `MovePieceTo` uses only x.
  MovePieceTo(_gameBoard->Cell({column, 0}).GetNode().WorldPosition());
  if (BoardRules::CanDrop(_gameBoard->State(), piece->State(), column,
                          _gameBoard->Options().AllowOutOfBoardPlacing)) {
    co_await PlaceGamePiece(column);
  } else {
    co_await RefuseGamePiece();
  }
}

void JellyBoardManager::MovePieceTo(Vec2 worldPosition) {
  // Column 0 lies left of the board's middle, so its negated x is the furthest the piece may go:
  // with column 0 at -300, a drag to 410 stops at 300.
  const float limit = -_gameBoard->LocalPositionOf({0, 0}).x;
  const float x = _spawnerManager->GetNode().ToLocal(worldPosition).x;
  _spawnerManager->CurrentGamePiece()->GetNode().SetPosition({std::clamp(x, -limit, limit), 0});
}

bool JellyBoardManager::AcceptsPieces(int column) const {
  // The top cell speaks for the whole column.
  return _gameBoard->Cell(_gameBoard->State().TopCell(column)).IsInteractable();
}

void JellyBoardManager::HighlightColumn(std::optional<int> column) {
  _highlightedColumn = column;
  const BoardState& board = _gameBoard->State();
  for (const Vec2Int at : board.Coordinates()) {
    // Without a column the comparison is false for every cell, which clears the highlight. In a
    // full column no cell equals the surface cell, so none gets the landing mark.
    _gameBoard->Cell(at).ToggleCellHighlight(at.x == column, at == board.SurfaceCell(at.x));
  }
}

void JellyBoardManager::CheckGamePiecePlacementAndHighlight(int column) {
  JellyGamePiece& piece = *_spawnerManager->CurrentGamePiece();
  piece.StopAnimations();
  const BoardState& board = _gameBoard->State();
  // A filled top cell means a full column, so the piece's frame shows whether it could merge with
  // what lies there.
  if (const CellState& top = board[board.TopCell(column)]) {
    piece.SetHighlight(JellyBoardItemsCollector::CheckOutOfBoardContainersMergeability(piece.State(), *top));
  } else {
    piece.ToggleHighlight(false);
  }
}

Task<> JellyBoardManager::PlaceGamePiece(int column) {
  JellyGamePiece& piece = *_spawnerManager->CurrentGamePiece();
  piece.StopAnimations();
  _player->Load(BoardRules::Drop(_gameBoard->_state, piece.State(), column), &piece.Container());
  // The first step takes the container out of the piece, which the level then destroys.
  const Task<> playing = _player->PlayToEnd();
  // Do not use `piece` after this call, as the level removes it from the spawner.
  Attempt([&] { _gameManager->OnGamePiecePlaced(piece.State()); });
  ReportMove();
  co_await playing;

  // An overflow no longer matters once the goals are met. Otherwise the move stays open here, and
  // a bought broom closes it through `OnBroomBoosterActivated`.
  if (_player->Report().Overflowed && !_gameManager->AreAllGoalsCompleted()) {
    co_await _gameManager->OnInvalidBoardItemPlacement();
  } else {
    _player->DiscardOverflow();
    co_await FinishMove();
  }
}

Task<> JellyBoardManager::RefuseGamePiece() {
  JellyGamePiece& piece = *_spawnerManager->CurrentGamePiece();
  const bool allowOutOfBoardPlacing = _gameBoard->Options().AllowOutOfBoardPlacing;
  if (allowOutOfBoardPlacing) {
    piece.FlashHighlight();
    piece.Container().PlayCannotPlaceBoardItemAnimation();
  }
  // While some column still takes the piece, the player just tries again with input on.
  if (BoardRules::CanDropAnywhere(_gameBoard->State(), piece.State(), allowOutOfBoardPlacing)) co_return;

  _gameManager->DisableInput();
  piece.ToggleHighlight(false);
  co_await _gameManager->OnInvalidBoardItemPlacement();
}

Task<> JellyBoardManager::OnBoosterActivated(Booster booster, Handle<JellyBoardCell> cell) {
  const bool isShuffle = booster == Booster::Shuffle;
  if (!isShuffle && !cell) throw ArgumentError("The booster needs a value for \"cell\".");

  _gameManager->DisableInput();
  // Clears the last move's report. If the booster fails before loading its own, `HadEffect` below
  // must not answer for the previous move.
  _player->Load({});
  co_await LogFailureOf(isShuffle ? UseShuffle() : UseTool(booster, cell->Coordinates()));
  const bool boosterUsed = _player->Report().HadEffect();
  Attempt([&] { _gameManager->OnInGameBoosterUsed(booster, boosterUsed); });
  // An unused booster needs no finish, because `OnInGameBoosterUsed` has already switched input on
  // again.
  if (boosterUsed) co_await FinishMove();
}

Task<> JellyBoardManager::UseTool(Booster tool, Vec2Int cell) {
  const Vec2 aim =
      tool == Booster::Hammer ? kHammerAim * _gameBoard->CellSize() : kSweepAim * _gameBoard->WorldUnit();
  const Signal<> hit;
  const Task<> flight = _gameManager->PlayBoosterAnimation(
      tool, _gameBoard->Cell(cell).GetNode().WorldPosition() + aim, [hit] { hit.Set(); });
  // Also waits for the flight, so that one ending without a hit cannot hang the move.
  co_await WhenAny({hit.Wait(), flight});

  _player->Load(BoardRules::UseBooster(_gameBoard->_state, tool, cell));
  ReportMove();
  // The area bursts while the tool is still finishing its flight; the rest of the move waits for
  // the tool to be gone.
  co_await _player->PlayBoosterArea();
  co_await flight;
  // What follows the settling is left to `FinishMove`, so the level hears of the used booster
  // before it plays.
  co_await _player->PlayUntilSettling();
}

Task<> JellyBoardManager::UseShuffle() {
  _gameManager->OnShuffleButtonClicked();
  co_await _gameManager->PlayWandAnimation();
  _player->Load(BoardRules::Shuffle(_gameBoard->_state, RulesRandom()));
  ReportMove();
  co_await _player->PlayUntilSettling();
  _gameManager->StopWandAnimation();
}

Task<> JellyBoardManager::OnFireworksBoosterActivated(Handle<JellyBoardCell> fireworkCell) {
  Attempt([&] { _gameManager->OnPreGameBoosterUsed(Booster::Fireworks); });
  _player->Load(BoardRules::UseBooster(_gameBoard->_state, Booster::Fireworks, fireworkCell->Coordinates()));
  ReportMove();
  co_await FinishMove();
}

Task<> JellyBoardManager::OnBroomBoosterActivated() {
  // Has to come before the load, while the player still holds the move whose piece overflowed.
  _player->DiscardOverflow();
  _player->Load(BoardRules::UseBroom(_gameBoard->_state));
  ReportMove();
  co_await FinishMove();
}

Task<> JellyBoardManager::FinishMove() {
  // A refused piece stays in hand through a booster, after which its frame no longer tells the truth.
  if (JellyGamePiece* piece = _spawnerManager->CurrentGamePiece()) piece->ToggleHighlight(false);
  // Plays whatever the caller has left of the report: all of it for the broom and the fireworks,
  // the remainder for a tool or a shuffle.
  co_await _player->PlayToEnd();
  co_await _gameManager->PostMoveLogic();
}

void JellyBoardManager::ReportMove() {
  Attempt([&] { _gameManager->OnMoveReported(_player->Unannounced()); });
}

Task<> JellyBoardManager::WaitForCollectionAnimations() {
  // The list is emptied before the wait, so animations added meanwhile are kept for the next call
  // and none is awaited twice.
  return LogFailureOf(WhenAll(std::exchange(_gameBoard->_collectionAnimationEndTasks, {})));
}

void JellyBoardManager::ClearCollectionAnimationCache() { _gameBoard->_collectionAnimationEndTasks.clear(); }

}  // namespace Tamsel
