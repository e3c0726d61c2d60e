#include "platform/engine/graphics/PaintAhead.h"

#include <SDL_image.h>

#include <unordered_set>

namespace Ostrel {

namespace {
PaintedBitmaps Paint(const std::vector<const Texture*>& textures) {
  PaintedBitmaps painted;
  for (const Texture* texture : textures) painted.emplace(texture->key, texture->paint());
  return painted;
}
}  // namespace

PaintAhead::PaintAhead(const DrawList& list) {
  std::vector<const Texture*> textures;
  std::unordered_set<uint64_t> keys;
  for (const auto& shape : list.Shapes()) {
    if (shape.texture && keys.insert(shape.textureKey).second) textures.push_back(shape.texture);
  }
  // Readers of picture files are found on first use, which must not happen on two threads at once.
  IMG_Init(IMG_INIT_PNG);
  _painted = std::async(std::launch::async, Paint, std::move(textures));
}

PaintAhead::~PaintAhead() {
  if (_painted.valid()) _painted.wait();
}

PaintedBitmaps PaintAhead::Take() { return _painted.get(); }

}  // namespace Ostrel
