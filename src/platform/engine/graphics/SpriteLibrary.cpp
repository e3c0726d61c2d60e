/*
 * Reads the art's index into entries that pair a sprite with its texture, then answers lookups by
 * name. A picture's file is opened only when its texture is painted.
 */
#include "platform/engine/graphics/SpriteLibrary.h"

#include <fmt/core.h>

#include <sstream>

#include "platform/base/Errors.h"
#include "platform/base/ResourceLoader.h"
#include "platform/engine/graphics/Texture.h"

namespace Ostrel {

// The sprite points at the texture beside it, so an entry must stay at one address.
struct SpriteLibrary::Entry {
  Sprite sprite;
  Texture texture;
};

SpriteLibrary::SpriteLibrary() {
  std::istringstream index(ResourceLoader::ReadText("art/index.txt"));
  for (std::string name; index >> name;) {
    auto entry = std::make_unique<Entry>();
    auto& [sprite, texture] = *entry;
    index >> std::hex >> texture.key >> std::dec >> sprite.size.x >> sprite.size.y >> texture.size.x >>
        texture.size.y >> sprite.slice.left >> sprite.slice.top >> sprite.slice.right >> sprite.slice.bottom;
    if (!index) throw DataError(fmt::format("The index of the art is damaged at {}.", name));

    texture.mipmapped = true;
    // Key 0x2a loads art/000000000000002a.png.
    texture.paint = [key = texture.key] {
      return Bitmap::Load(ResourceLoader::PathOf(fmt::format("art/{:016x}.png", key)));
    };
    sprite.name = name;
    sprite.texture = &texture;
    // The minimum is the bottom left corner, where v is 1 because v runs down.
    sprite.uv = {{0, 1}, {1, 0}};
    // Moving the pointer leaves the name that the key views in place. A repeated name keeps the
    // first entry.
    _entries.emplace(sprite.name, std::move(entry));
  }
}

SpriteLibrary::~SpriteLibrary() = default;

const Sprite* SpriteLibrary::Find(std::string_view name) const {
  const auto found = _entries.find(name);
  return found == _entries.end() ? nullptr : &found->second->sprite;
}

const Sprite& SpriteLibrary::Get(std::string_view name) const {
  if (const Sprite* sprite = Find(name)) return *sprite;
  throw DataError(fmt::format("There is no sprite \"{}\".", name));
}

}  // namespace Ostrel
