// Reads SDL's events in the game's terms.
#pragma once

#include <optional>

#include "platform/engine/graphics/Display.h"
#include "platform/engine/graphics/Sdl.h"

namespace Ostrel {

/// On a dense screen the window's size in points, which the mouse is measured in, is below its size in
/// pixels.
std::optional<DisplayEvent> ToDisplayEvent(const SDL_Event& event, Vec2 sizeInPoints, Vec2 sizeInPixels);

}  // namespace Ostrel
