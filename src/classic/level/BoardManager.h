// Carries one move from the finger to the settled board.
#pragma once

#include "classic/board/BoardItemsCollector.h"
#include "classic/level/DropPreview.h"

namespace Tamsel::Classic {

class GameManager;

class BoardManager : public Component {
 public:
  /// For each attempt, once the board has been set up.
  void Initialize(GameManager& gameManager, GameBoard& gameBoard, Handle<IComboDisplay> comboDisplay);

  void StartGamePieceDrag(GamePiece& gamePiece);
  void OnGamePieceDrag(const GamePiece& gamePiece) { _preview.Show(*_gameBoard, gamePiece); }
  /// Makes the move, or returns the piece to its card when it does not fit where it is.
  Task<> OnGamePieceDropped(Handle<GamePiece> gamePiece);

  /// The three-stars booster: each star becomes a block, and the board settles as after a move.
  Task<> GenerateStarsFromCenterBoard(int starCount);

 private:
  static void ReturnGamePiece(GamePiece& gamePiece);
  Task<> PlaceGamePiece(Handle<GamePiece> gamePiece);
  Task<> PlaceBoosterGamePiece(Handle<GamePiece> gamePiece);
  Task<> OnBoardStateUpdated();

  Part<BoardAnimations> _boardAnimation{this};
  Handle<GameManager> _gameManager;
  Handle<GameBoard> _gameBoard;
  std::optional<BoardItemsCollector> _boardItemsCollector;
  DropPreview _preview;
};

}  // namespace Tamsel::Classic
