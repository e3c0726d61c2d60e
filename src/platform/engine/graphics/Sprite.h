// A named picture.
#pragma once

#include <string>

#include "platform/base/Geometry.h"

namespace Ostrel {

class Texture;

struct Sprite {
  /// The path of its source below assets/art without the ending, as in "icons/coin".
  std::string name;
  const Texture* texture = nullptr;
  /// `min` belongs to the picture's bottom left corner and `max` to its top right.
  Rect uv;
  /// In canvas units.
  Vec2 size{0};
  /// The borders that do not stretch; all zero for an ordinary sprite.
  Insets slice;
};

}  // namespace Ostrel
