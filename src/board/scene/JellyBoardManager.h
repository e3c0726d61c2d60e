// Turns the player's drags and taps into moves: asks the rules, has the answer acted out and tells the level.
#pragma once

#include "board/scene/JellyGameBoard.h"
#include "board/scene/JellySpawnerManager.h"
#include "board/scene/MovePlayer.h"

namespace Tamsel {

/// On the root of the template "board/JellyBoard".
class JellyBoardManager : public Component {
 public:
  /// After the board's own `Initialize`.
  void Initialize(IJellyLevelFlow& gameManager, JellyGameBoard& gameBoard,
                  JellySpawnerManager& spawnerManager);

  // Positions are in the world; only their x matters.
  void StartGamePieceDrag();
  void OnGamePieceDrag(Vec2 dragPosition);
  /// Ends with the move.
  Task<> OnGamePieceDropped(Vec2 dragPosition);
  /// The touch was taken away: the piece returns to the middle.
  void CancelGamePieceDrag();

  /// Uses the hammer, the glove or the drill on a cell, or the shuffle, which needs none.
  Task<> OnBoosterActivated(Booster booster, Handle<JellyBoardCell> cell);
  Task<> OnFireworksBoosterActivated(Handle<JellyBoardCell> fireworkCell);
  Task<> OnBroomBoosterActivated();

  /// Waits for the robots and photos that are still on their way to the goal panel.
  Task<> WaitForCollectionAnimations();
  void ClearCollectionAnimationCache();

 private:
  void EndGamePieceDrag();
  void MovePieceTo(Vec2 worldPosition);
  bool AcceptsPieces(int column) const;
  /// Lights that column and no other.
  void HighlightColumn(std::optional<int> column);
  void CheckGamePiecePlacementAndHighlight(int column);
  Task<> PlaceGamePiece(int column);
  Task<> RefuseGamePiece();
  Task<> UseTool(Booster tool, Vec2Int cell);
  Task<> UseShuffle();
  Task<> FinishMove();
  /// Tells the level what the move that was just loaded will count.
  void ReportMove();

  Handle<IJellyLevelFlow> _gameManager;
  Handle<JellyGameBoard> _gameBoard;
  Handle<JellySpawnerManager> _spawnerManager;
  std::optional<MovePlayer> _player;
  /// The column that the drag entered last; none between drags.
  std::optional<int> _highlightedColumn;
};

}  // namespace Tamsel
