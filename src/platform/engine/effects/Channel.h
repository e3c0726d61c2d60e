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
///
/// A move, turn or swell so slow that it shifts the node by less than a pixel on the screen is held back
/// until it shifts it by one, so that most frames leave the node as it was and the window need not draw it
/// again. Once the value rests, the node takes it exactly.
class Channel {
 public:
  explicit Channel(NodeProperty property) : _property(property) {}

  /// An idle motion, which goes on for ever, may go by pixels: a move, turn or swell of it so slow that it
  /// would shift the node by less than a pixel on the screen is held back until it shifts it by one, so that
  /// most frames leave the node as it was and the window need not draw it again. Once the value rests, the
  /// node takes it exactly.
  enum class Steps { Exact, ByPixels };

  void Drive(Node& node, ChannelValue value, Steps steps = Steps::Exact);
  /// Gives the node its own value back.
  void Release(Node& node);

 private:
  /// Whether showing `value` instead of what the node shows now would shift it by less than a pixel.
  bool WithinAPixel(const Node& node, const ChannelValue& value) const;

  NodeProperty _property;
  bool _driven = false;
  /// The node's own value, the value written on it, and the one that the last frame asked for.
  ChannelValue _own, _written, _asked;
};

}  // namespace Ostrel
