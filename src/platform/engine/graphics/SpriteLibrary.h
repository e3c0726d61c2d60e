// All sprites by name. It reads only the atlases' index, so it works without a display.
#pragma once

#include <string_view>

#include "platform/engine/graphics/Sprite.h"

namespace Ostrel {

class SpriteLibrary {
 public:
  SpriteLibrary();
  ~SpriteLibrary();

  const Sprite* Find(std::string_view name) const;
  /// Throws `DataError` when there is no such sprite.
  const Sprite& Get(std::string_view name) const;
};

}  // namespace Ostrel
