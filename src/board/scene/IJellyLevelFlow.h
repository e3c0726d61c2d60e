// What the board needs from the level that is played on it.
#pragma once

#include <functional>

#include "board/level/JellyTargetTypes.h"
#include "board/rules/moves/MoveReport.h"
#include "board/rules/state/BoardItemContainerState.h"
#include "platform/base/Event.h"
#include "platform/base/Task.h"

namespace Ostrel {
class Node;
}

namespace Tamsel {

/// Implemented by a component of the level's scene.
class IJellyLevelFlow {
 public:
  virtual ~IJellyLevelFlow() = default;

  // Raised by the board.
  Event<> OnGamePieceStartDrag;
  Event<> OnGamePieceEndDrag;
  Event<> OnShuffleButtonClicked;

  /// The input switch is the only guard against two moves at once.
  virtual void DisableInput() = 0;

  /// The piece has left the hand for the board: switch input off, count the move and remove the piece from
  /// the spawner.
  virtual void OnGamePiecePlaced(const BoardItemContainerState& piece) = 0;
  /// The rules have answered a move, which is about to play: `toCome` is what it will count towards the
  /// goals. It comes after `OnGamePiecePlaced`.
  virtual void OnMoveReported(const GoalCounts& /*toCome*/) {}
  /// Ends every move that changed the board: next piece and input on, or the end of the level.
  virtual Task<> PostMoveLogic() = 0;
  /// There is no room for the piece, which may still be in the hand. Offer the broom; when it is bought,
  /// await `JellyBoardManager::OnBroomBoosterActivated` and give true. While the piece is in the hand and a
  /// booster could make room, turning the offer down goes back to the board with input on.
  virtual Task<bool> OnInvalidBoardItemPlacement() = 0;
  virtual bool AreAllGoalsCompleted() const = 0;

  /// When it was not consumed no `PostMoveLogic` follows, so input goes on again here.
  virtual void OnInGameBoosterUsed(Booster booster, bool consumed) = 0;
  virtual void OnPreGameBoosterUsed(Booster booster) = 0;

  /// Flies a tool from its button to a world position, with its sound, and calls `onBoosterHit` once.
  virtual Task<> PlayBoosterAnimation(Booster tool, Vec2 endPosition, std::function<void()> onBoosterHit) = 0;
  /// Shows the shuffle's wand, with its sound, until it is stopped.
  virtual Task<> PlayWandAnimation() = 0;
  virtual void StopWandAnimation() = 0;

  /// The goal's icon on the screen, which robots and photos fly to; null when none is shown.
  virtual Node* FindGoalIcon(JellyTargetTypes type) const = 0;
};

}  // namespace Tamsel
