// Owners for SDL's objects. Only the source files of this folder include it.
#pragma once

#include <SDL.h>

#include <memory>

namespace Ostrel {

template <auto Release>
struct SdlDeleter {
  void operator()(auto* object) const { Release(object); }
};

using SdlSurface = std::unique_ptr<SDL_Surface, SdlDeleter<SDL_FreeSurface>>;
using SdlTexture = std::unique_ptr<SDL_Texture, SdlDeleter<SDL_DestroyTexture>>;
using SdlRenderer = std::unique_ptr<SDL_Renderer, SdlDeleter<SDL_DestroyRenderer>>;
using SdlWindow = std::unique_ptr<SDL_Window, SdlDeleter<SDL_DestroyWindow>>;

}  // namespace Ostrel
