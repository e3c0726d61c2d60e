// Paints the pictures of a first frame on another thread while the window that is to show them opens.
#pragma once

#include <future>

#include "platform/engine/graphics/DrawList.h"
#include "platform/engine/graphics/Texture.h"

namespace Ostrel {

class PaintAhead {
 public:
  /// The list's textures must outlive it. Until `Take`, nothing may draw text; loading pictures is safe.
  explicit PaintAhead(const DrawList& list);
  PaintAhead(const PaintAhead&) = delete;
  ~PaintAhead();

  /// Waits for the pictures, and rethrows what failed.
  PaintedBitmaps Take();

 private:
  std::future<PaintedBitmaps> _painted;
};

}  // namespace Ostrel
