// Flies the hammer, the glove and the drill over the board, and waves the shuffle's wand.
#pragma once

#include <functional>

#include "board/scene/JellyGameBoard.h"

namespace Tamsel {

/// Its node is scaled with the board, so the tools suit the cells. Their poses are clips of the template.
class JellyBoardAnimations : public Component {
 public:
  using HitCallback = std::function<void()>;

  void Initialize(JellyGameBoard& board) { _gameBoard = board; }

  /// Takes world positions, and calls back at the impact. A booster without a tool does neither.
  Task<> PlayBoosterAnimation(Booster tool, Vec2 startPos, Vec2 endPos, HitCallback onBoosterHit);
  /// The wand stays after this ends, until it is stopped.
  Task<> PlayWandAnimation();
  void StopWandAnimation() { _wand->SetActive(false); }

 private:
  void FitToBoard();
  // These take local positions.
  Task<> PlayHammerAnimation(Vec2 startPos, Vec2 endPos, HitCallback onBoosterHit);
  Task<> PlayGloveAnimation(Vec2 endPos, HitCallback onBoosterHit);
  Task<> PlayDrillAnimation(Vec2 startPos, Vec2 endPos, HitCallback onBoosterHit);

  Part<Node> _hammer{this, "Hammer"};
  Part<Node> _hammerSide{this, "Hammer/Side"};
  Part<Node> _glove{this, "Glove"};
  Part<Node> _drill{this, "Drill"};
  Part<Node> _wand{this, "Wand"};
  Handle<JellyGameBoard> _gameBoard;
};

}  // namespace Tamsel
