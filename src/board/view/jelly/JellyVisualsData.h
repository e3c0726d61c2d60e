// The look of each colour of jelly, from assets/data/JellyVisualsData.json.
#pragma once

#include <string>

#include "board/level/JellyBlockTypes.h"
#include "platform/base/Geometry.h"

namespace Tamsel {

struct JellyVisualData {
  /// Tints the splash.
  Ostrel::Color Color;
  /// For the standard block: its sprites, and the template of its animated face.
  std::string Body, Mark, FaceSkeletonAsset;
  /// For the textured block.
  std::string BgTexture, FaceTexture;
};

class JellyVisualsData {
 public:
  /// Throws when a colour is missing.
  static JellyVisualsData Load();

  const JellyVisualData& Of(JellyBlockTypes type) const { return _visuals[static_cast<size_t>(type)]; }

 private:
  std::array<JellyVisualData, kJellyBlockTypeNames.size()> _visuals;
};

}  // namespace Tamsel
