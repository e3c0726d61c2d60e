/*
 * Creates static ARGB textures that blend premultiplied pixels and filter linearly, and counts
 * those that succeed.
 */
#include "platform/engine/graphics/PageTextures.h"

#include <fmt/core.h>

#include "platform/base/Errors.h"

namespace Ostrel {

SdlTexture PageTextures::Make(Vec2Int size) {
  SdlTexture texture(
      SDL_CreateTexture(&_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size.x, size.y));
  // The colour already contains its alpha, so it is added whole; a texel with colour but alpha 0
  // adds light.
  const auto premultiplied = SDL_ComposeCustomBlendMode(
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  if (!texture || SDL_SetTextureBlendMode(texture.get(), premultiplied) != 0)
    throw Error(fmt::format("A texture cannot be created: {}", SDL_GetError()));
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  ++_made;
  return texture;
}

}  // namespace Ostrel
