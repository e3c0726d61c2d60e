// Looks up the names that occur inside an attribute's value. An unknown one fails with the element's line.
#pragma once

#include "platform/engine/templates/Attributes.h"
#include "platform/engine/tween/Ease.h"

namespace Ostrel {

const Sprite& SpriteNamed(std::string_view name, const Attributes& source);
Color ColorNamed(std::string_view name, const Attributes& source);
Ease EaseNamed(std::string_view name, const Attributes& source);

}  // namespace Ostrel
