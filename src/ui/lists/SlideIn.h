// The entrance of the rows and cards of a list: from the right, one after the other.
#pragma once

#include "platform/engine/scene/Node.h"
#include "platform/engine/tween/Tweens.h"

namespace Ostrel {

inline Tween SlideIn(Node& node, int index) {
  constexpr float kSeconds = 0.35f, kStaggerSeconds = 0.05f;
  node.SetPosition({node.Size().x, node.Position().y});
  return Tweens::MoveX(node, 0, kSeconds).SetDelay(kStaggerSeconds * static_cast<float>(index));
}

}  // namespace Ostrel
