#include "platform/engine/graphics/TextureCopier.h"

#include <array>
#include <string_view>
#include <utility>

namespace Ostrel {

namespace {
// OpenGL's own numbers, which SDL's headers would bring in with all of OpenGL.
constexpr unsigned kTexture2d = 0x0DE1, kTextureBinding2d = 0x8069, kNoError = 0;
/// OpenGL keeps one error of each kind.
constexpr int kMostErrors = 8;

/// The names the copy goes by: in desktop OpenGL since 4.3, and in OpenGL ES since 3.2 or by extension.
constexpr std::array<std::pair<const char*, const char*>, 3> kCopyImage{{
    {"GL_ARB_copy_image", "glCopyImageSubData"},
    {"GL_EXT_copy_image", "glCopyImageSubDataEXT"},
    {"GL_OES_copy_image", "glCopyImageSubDataOES"},
}};

std::string_view RendererName(SDL_Renderer& renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(&renderer, &info) == 0 && info.name ? info.name : "";
}
}  // namespace

TextureCopier::TextureCopier(SDL_Renderer& renderer)
    : _opengl(RendererName(renderer).starts_with("opengl")), _desktop(RendererName(renderer) == "opengl") {}

void TextureCopier::Resolve() {
  _resolved = true;
  // Desktop OpenGL without textures of any size gets rectangle textures from SDL, which are bound elsewhere.
  if (_desktop && !SDL_GL_ExtensionSupported("GL_ARB_texture_non_power_of_two")) return;
  for (const auto& [extension, function] : kCopyImage) {
    if (!SDL_GL_ExtensionSupported(extension)) continue;
    _copyImage = reinterpret_cast<CopyImage>(SDL_GL_GetProcAddress(function));
    if (_copyImage) break;
  }
  _getInteger = reinterpret_cast<GetInteger>(SDL_GL_GetProcAddress("glGetIntegerv"));
  _getError = reinterpret_cast<GetError>(SDL_GL_GetProcAddress("glGetError"));
  if (!_getInteger || !_getError) _copyImage = nullptr;
}

unsigned TextureCopier::NameOf(SDL_Texture& texture) {
  // Binding a texture through SDL is the one way to learn its name; it also makes the context current and
  // sends what SDL has queued that draws with it.
  if (SDL_GL_BindTexture(&texture, nullptr, nullptr) != 0) return 0;
  if (!_resolved) Resolve();
  int name = 0;
  if (_copyImage) _getInteger(kTextureBinding2d, &name);
  SDL_GL_UnbindTexture(&texture);
  return static_cast<unsigned>(name);
}

bool TextureCopier::CopyRows(SDL_Texture& from, SDL_Texture& to, int rows) {
  if (!_opengl) return false;
  const unsigned source = NameOf(from), target = NameOf(to);
  if (source == 0 || target == 0) return false;
  int width = 0;
  SDL_QueryTexture(&from, nullptr, nullptr, &width, nullptr);
  // Errors left over from before would be taken for the copy's.
  for (int each = 0; each < kMostErrors && _getError() != kNoError; ++each) {
  }
  _copyImage(source, kTexture2d, 0, 0, 0, 0, target, kTexture2d, 0, 0, 0, 0, width, rows, 1);
  return _getError() == kNoError;
}

}  // namespace Ostrel
