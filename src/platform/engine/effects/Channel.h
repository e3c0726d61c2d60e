// One property of one node while an animation drives it.
#pragma once

#include <array>
#include <string_view>

#include "platform/engine/graphics/Sprite.h"

namespace Ostrel {

class Node;

enum class NodeProperty { Move, Rotation, Scale, Alpha, Fill, Color, Sprite, Active };

/// The value of any property: as many numbers as it has, or a sprite.
struct ChannelValue {
  std::array<float, 4> numbers{};
  const Sprite* sprite = nullptr;
  bool operator==(const ChannelValue&) const = default;
};

/// Move and rotation add to the node's own, and scale multiplies it; the others replace it. A value that
/// someone else sets meanwhile becomes the node's own, so code and layouts can place an animated node.
class Channel {
 public:
  explicit Channel(NodeProperty property) : _property(property) {}

  void Drive(Node& node, ChannelValue value);
  /// Gives the node its own value back.
  void Release(Node& node);

 private:
  NodeProperty _property;
  bool _driven = false;
  ChannelValue _own, _written;
};

}  // namespace Ostrel
