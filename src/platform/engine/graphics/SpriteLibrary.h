// All sprites by name. It reads only the art's index, so it works without a display.
#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

#include "platform/engine/graphics/Sprite.h"

namespace Ostrel {

class SpriteLibrary {
 public:
  SpriteLibrary();
  ~SpriteLibrary();

  const Sprite* Find(std::string_view name) const;
  /// Throws `DataError` when there is no such sprite.
  const Sprite& Get(std::string_view name) const;

 private:
  struct Entry;
  /// The keys point into their entries.
  std::unordered_map<std::string_view, std::unique_ptr<Entry>> _entries;
};

}  // namespace Ostrel
