// Makes the textures of the pictures' pages, and copies the rows of one into a taller one where the renderer
// can. It counts the textures made: one for each page made or grown.
#pragma once

#include "platform/base/Geometry.h"
#include "platform/engine/graphics/Sdl.h"
#include "platform/engine/graphics/TextureCopier.h"

namespace Ostrel {

class PageTextures {
 public:
  explicit PageTextures(SDL_Renderer& renderer) : _renderer(renderer), _copier(renderer) {}

  /// A texture that draws premultiplied colours and filters.
  SdlTexture Make(Vec2Int size);
  /// See `TextureCopier::CopyRows`.
  bool CopyRows(SDL_Texture& from, SDL_Texture& to, int rows) { return _copier.CopyRows(from, to, rows); }
  /// One for each page made, and one each time a page grows.
  size_t Made() const { return _made; }

 private:
  SDL_Renderer& _renderer;
  TextureCopier _copier;
  size_t _made = 0;
};

}  // namespace Ostrel
