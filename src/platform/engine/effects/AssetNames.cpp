/*
 * Turns a name into a sprite, a colour or an ease through one shared check, which reports an
 * unknown name through the attributes it came from.
 */
#include "platform/engine/effects/AssetNames.h"

#include <fmt/core.h>

#include "platform/engine/Engine.h"
#include "platform/engine/graphics/SpriteLibrary.h"
#include "platform/engine/graphics/Theme.h"

namespace Ostrel {

namespace {
// Works for anything that can be tested and dereferenced. The callers dereference the result at
// once, so Fail must not return.
template <class Found>
Found Require(Found found, std::string_view kind, std::string_view name, const Attributes& source) {
  if (!found) source.Fail(fmt::format("there is no {} \"{}\"", kind, name));
  return found;
}
}  // namespace

const Sprite& SpriteNamed(std::string_view name, const Attributes& source) {
  return *Require(Engine::Current().Sprites().Find(name), "sprite", name, source);
}

Color ColorNamed(std::string_view name, const Attributes& source) {
  return *Require(Engine::Current().GetTheme().FindColor(name), "colour", name, source);
}

Ease EaseNamed(std::string_view name, const Attributes& source) {
  return *Require(ParseEase(name), "ease", name, source);
}

}  // namespace Ostrel
