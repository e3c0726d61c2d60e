// Copies texels between textures inside video memory, where the renderer's OpenGL offers a direct image copy.
#pragma once

#include "platform/engine/graphics/Sdl.h"

namespace Ostrel {

class TextureCopier {
 public:
  explicit TextureCopier(SDL_Renderer& renderer);

  /// Copies the top `rows` of `from` into the same rows of `to`, which is as wide and has the same format.
  /// Returns false, having copied nothing, where the renderer cannot: the caller then makes the texels again.
  bool CopyRows(SDL_Texture& from, SDL_Texture& to, int rows);

 private:
  using CopyImage = void (*)(unsigned, unsigned, int, int, int, int, unsigned, unsigned, int, int, int, int,
                             int, int, int);
  using GetInteger = void (*)(unsigned, int*);
  using GetError = unsigned (*)();

  /// Looks for the copy once the renderer's context is current; a renderer that is not OpenGL has none.
  void Resolve();
  /// The OpenGL name of `texture`, or 0 where it cannot be copied.
  unsigned NameOf(SDL_Texture& texture);

  bool _resolved = false;
  bool _opengl, _desktop;
  CopyImage _copyImage = nullptr;
  GetInteger _getInteger = nullptr;
  GetError _getError = nullptr;
};

}  // namespace Ostrel
