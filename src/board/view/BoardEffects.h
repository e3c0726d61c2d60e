// The effects that several kinds of item share. They play in front of the board and outlive their item.
#pragma once

#include "board/scene/JellyGameBoard.h"
#include "platform/engine/effects/EffectGraph.h"

namespace Tamsel {

struct BoardEffects {
  /// Plays the template "board/effects/`name`" where `source` is.
  static EffectGraph& Spawn(JellyGameBoard& board, std::string_view name, const Node& source);

  /// Knocks a part off its item: it tumbles away and is destroyed.
  static void ThrowOff(JellyGameBoard& board, Node& part);

  /// Flies `node`, in front of the screen, to its goal's icon. It is destroyed there and the icon is punched.
  /// Without an icon it flies off the top of the board.
  static Tween FlyToGoal(JellyGameBoard& board, Node& node, JellyTargetTypes goal);
};

}  // namespace Tamsel
