// Where two pictures differ, so that a window draws again only those parts of the one that it shows.
#pragma once

#include <vector>

#include "platform/engine/graphics/DrawList.h"

namespace Ostrel {

/// Areas of the canvas within `view`, each grown by `margin`, outside which `after` looks as `before` does.
/// None when the two look alike; the whole view when most of it changed.
std::vector<Rect> ChangedAreas(const DrawList& before, const DrawList& after, const Rect& view, float margin);

}  // namespace Ostrel
