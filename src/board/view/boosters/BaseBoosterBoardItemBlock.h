// Shows a booster that lies on the board or in the hand, and its firing.
#pragma once

#include "board/scene/JellyGameBoard.h"

namespace Tamsel {

class BaseBoosterBoardItemBlock : public Component {
 public:
  /// Makes the view for a bomb, a colour picker or fireworks as a child of `parent`.
  static BaseBoosterBoardItemBlock& Create(JellyGameBoard& board, Node& parent, Booster booster);

  Booster Kind() const { return _kind; }

  virtual Task<> CollectAnimation(BoosterFiring firing) = 0;

 protected:
  /// Announces the booster when its view is made.
  virtual void OnSelected() {}

  JellyGameBoard& Board() const { return *_board; }

 private:
  Handle<JellyGameBoard> _board;
  Booster _kind = Booster::Bomb;
};

}  // namespace Tamsel
