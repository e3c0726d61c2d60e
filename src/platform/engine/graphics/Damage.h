// Where two pictures differ, so that a window draws again only those parts of the one that it shows.
#pragma once

#include <vector>

#include "platform/engine/graphics/DrawList.h"

namespace Ostrel {

/// Rectangles of whole pixels, counted from the bottom left of a window `pixels` large that shows `view`,
/// outside which `after` looks as `before` does. Each changed shape's pixels are grown by `margin` pixels,
/// and the rectangles never overlap, so that each pixel is drawn once. None when the two look alike; the
/// whole window when most of it changed.
std::vector<Rect> ChangedAreas(const DrawList& before, const DrawList& after, const Rect& view,
                               Vec2Int pixels, int margin);

}  // namespace Ostrel
