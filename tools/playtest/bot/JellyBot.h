// Chooses where to drop a piece, about as well as an attentive player.
#pragma once

#include "board/level/JellyLevelTarget.h"
#include "board/rules/state/BoardState.h"
#include "platform/base/RandomSource.h"

namespace Tamsel {

/// It is shown only what is on the screen. It thinks one move ahead, and now and then overlooks a column.
class JellyBot {
 public:
  explicit JellyBot(uint64_t seed) : _random(seed) {}

  /// None when no column takes the piece.
  std::optional<int> ChooseColumn(const BoardState& board, const BoardItemContainerState& piece,
                                  const JellyLevelTarget& goals, bool allowOutOfBoardPlacing);

 private:
  RandomSource _random;
};

}  // namespace Tamsel
