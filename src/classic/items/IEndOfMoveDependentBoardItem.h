// An item that acts once after the collection passes of a move.
#pragma once

#include "platform/base/Object.h"
#include "platform/base/Task.h"

namespace Tamsel::Classic {

class GameBoard;

struct EndOfMoveData {
  Handle<GameBoard> Board;
  int MovesLeft = 0;
};

class IEndOfMoveDependentBoardItem {
 public:
  virtual ~IEndOfMoveDependentBoardItem() = default;

  /// True when it changed the board, so that another pass must run.
  virtual Task<bool> OnEndOfMove(EndOfMoveData data) = 0;
};

}  // namespace Tamsel::Classic
