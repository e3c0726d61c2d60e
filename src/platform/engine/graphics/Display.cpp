#include "platform/engine/graphics/Display.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <utility>

#include "platform/base/Errors.h"
#include "platform/base/Log.h"
#include "platform/engine/graphics/Batcher.h"
#include "platform/engine/graphics/Damage.h"
#include "platform/engine/graphics/DisplayEvents.h"
#include "platform/engine/graphics/SpriteLibrary.h"

#ifdef __has_feature
#if __has_feature(address_sanitizer)
// The leak checker takes the globals of a graphics driver for leaks once that is unloaded, so it stays
// loaded.
extern "C" int dlclose(void*) { return 0; }
// The system's message bus library leaks a little when SDL finds no bus.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1"; }
#endif
#endif

namespace Ostrel {

namespace {
constexpr Vec2Int kMinimumSize{270, 480};
constexpr SDL_Color kBackdrop{0x1d, 0x0f, 0x52, 0xff};
/// In pixels: filtering lets a shape tint the pixels beside its bounds.
constexpr int kDamageMargin = 2;

Rect WholeWindow(Vec2Int pixelSize) { return {{0, 0}, Vec2(pixelSize)}; }

[[noreturn]] void ThrowSdlError(std::string_view what) {
  throw Error(fmt::format("{}: {}", what, SDL_GetError()));
}

/// Keeps SDL's video running.
class VideoSystem {
 public:
  explicit VideoSystem(bool offscreen) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
#ifdef __LINUX__
    // Left to itself, SDL falls back on an invisible display, in which the game would seem to hang.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
#endif
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowSdlError("There is no display to open a window on");
  }
  VideoSystem(const VideoSystem&) = delete;
  ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

SdlWindow OpenWindow(const Display::Options& options) {
  // Asking for OpenGL at once saves the renderer from creating the window a second time.
  constexpr Uint32 kFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL;
  SdlWindow window(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    options.size.x, options.size.y, kFlags));
  if (!window) ThrowSdlError("The window cannot be opened");
  return window;
}

SdlRenderer CreateRenderer(SDL_Window& window, bool vsync) {
  SdlRenderer renderer(
      SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0)));
  if (!renderer) ThrowSdlError("OpenGL is not available");
  return renderer;
}

void SetIcon(SDL_Window& window) {
  const SpriteLibrary sprites;
  const Sprite* sprite = sprites.Find("icons/app");
  if (!sprite) return;
  Bitmap icon = sprite->texture->paint();
  const SdlSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(icon.Row(0), icon.size.x, icon.size.y, 32,
                                                              icon.size.x * 4, SDL_PIXELFORMAT_ARGB8888));
  SDL_SetWindowIcon(&window, surface.get());
}
}  // namespace

struct Display::Window {
  explicit Window(const Options& options)
      : video(options.offscreen),
        handle(OpenWindow(options)),
        renderer(CreateRenderer(*handle, !options.offscreen)),
        pages(*renderer) {}

  VideoSystem video;
  SdlWindow handle;
  SdlRenderer renderer;
  AtlasPages pages;
  Batcher batcher;
  /// Keeps the picture shown, so that a frame draws only what changed in it.
  SdlTexture canvas;
  /// False once the renderer failed to keep one: each picture is then drawn whole.
  bool keepsPicture = true;
};

Display::Display(const Options& options)
    : _window(std::make_unique<Window>(options)), _iconPending(!options.offscreen) {
  if (options.offscreen) return;
  SDL_SetWindowMinimumSize(_window->handle.get(), kMinimumSize.x, kMinimumSize.y);
}

Display::~Display() = default;

Vec2Int Display::PixelSize() const {
  Vec2Int size{0};
  SDL_GetRendererOutputSize(_window->renderer.get(), &size.x, &size.y);
  return glm::max(size, 1);
}

std::vector<DisplayEvent> Display::PollEvents(float timeoutSeconds) {
  std::vector<DisplayEvent> events;
  if (timeoutSeconds > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(timeoutSeconds * 1000)));
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_RENDER_DEVICE_RESET) {
      _window->pages.Clear();
      _window->canvas.reset();
    }
    if (event.type == SDL_RENDER_DEVICE_RESET || event.type == SDL_RENDER_TARGETS_RESET ||
        event.type == SDL_WINDOWEVENT) {
      _shownView.reset();
    }
    Vec2Int points;
    SDL_GetWindowSize(_window->handle.get(), &points.x, &points.y);
    if (auto known = ToDisplayEvent(event, points, PixelSize())) events.push_back(std::move(*known));
  }
  return events;
}

void Display::Draw(const DrawList& list, const Rect& view, std::span<const Rect> areas) {
  SDL_Renderer& renderer = *_window->renderer;
  const Vec2Int pixelSize = PixelSize();
  _window->pages.BeginFrame();
  SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(&renderer, kBackdrop.r, kBackdrop.g, kBackdrop.b, kBackdrop.a);
  const Rect window = WholeWindow(pixelSize);
  if (areas.size() > Batcher::kMostAreas) areas = std::span(&window, 1);
  if (areas.size() == 1 && areas.front().Encloses(window)) {
    SDL_RenderClear(&renderer);
  } else {
    std::vector<SDL_Rect> pixels;
    for (const Rect& area : areas) {
      const Vec2Int low(area.min), high(area.max);
      pixels.push_back({low.x, pixelSize.y - high.y, high.x - low.x, high.y - low.y});
    }
    SDL_RenderFillRects(&renderer, pixels.data(), static_cast<int>(pixels.size()));
  }
  list._batchCount = _window->batcher.Draw(list, view, areas, pixelSize, _window->pages, renderer);
}

bool Display::Present(const DrawList& list, const Rect& view) {
  SDL_Renderer& renderer = *_window->renderer;
  const Vec2Int pixelSize = PixelSize();
  std::vector<Rect> areas = _shownView == view ? ChangedAreas(_shown, list, view, pixelSize, kDamageMargin)
                                               : std::vector{WholeWindow(pixelSize)};
  if (areas.empty()) return false;
  // The first picture goes straight onto the window, which shows it sooner than a kept picture copied there
  // would; the window keeps one from the next picture on.
  const bool first = !_presented;
  SDL_Texture* canvas = first ? nullptr : KeptPicture(pixelSize);
  if (!canvas || _shownView != view) areas = {WholeWindow(pixelSize)};

  // The new scene's pictures are packed anew, so that they share as few pages as they can.
  if (list.SceneReplaced()) _window->pages.Clear();
  // A picture that fails to paint leaves the kept one half drawn, so the next is drawn whole.
  _shownView.reset();
  if (canvas && !SetTarget(canvas)) canvas = nullptr;
  Draw(list, view, canvas ? areas : std::vector{WholeWindow(pixelSize)});
  if (canvas) {
    if (!SetTarget(nullptr)) return true;
    SDL_RenderCopy(&renderer, canvas, nullptr, nullptr);
  }
  SDL_RenderPresent(&renderer);
  _shown = list;
  if (canvas || first) _shownView = view;
  _presented = true;
  // What the window manager shows of a window does not belong to its first picture.
  if (std::exchange(_iconPending, false)) SetIcon(*_window->handle);
  return true;
}

SDL_Texture* Display::KeptPicture(Vec2Int pixelSize) {
  if (!_window->keepsPicture) return nullptr;
  Vec2Int canvasSize{0};
  if (_window->canvas)
    SDL_QueryTexture(_window->canvas.get(), nullptr, nullptr, &canvasSize.x, &canvasSize.y);
  if (canvasSize == pixelSize) return _window->canvas.get();

  _shownView.reset();
  _window->canvas.reset(SDL_CreateTexture(_window->renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_TARGET, pixelSize.x, pixelSize.y));
  if (!_window->canvas) {
    StopKeepingPicture("cannot be made");
    return nullptr;
  }
  SDL_SetTextureBlendMode(_window->canvas.get(), SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(_window->canvas.get(), SDL_ScaleModeNearest);
  return _window->canvas.get();
}

bool Display::SetTarget(SDL_Texture* target) {
  if (SDL_SetRenderTarget(_window->renderer.get(), target) == 0) return true;
  StopKeepingPicture(target ? "cannot be drawn on" : "cannot be shown");
  // What was drawn may be lost, so the next picture is drawn whole, straight onto the window.
  SDL_SetRenderTarget(_window->renderer.get(), nullptr);
  _shownView.reset();
  return false;
}

void Display::StopKeepingPicture(std::string_view why) {
  EngineLog().Warn("The window's kept picture {}, so every picture is drawn whole: {}", why, SDL_GetError());
  _window->keepsPicture = false;
  _window->canvas.reset();
}

void Display::SavePng(const DrawList& list, const Rect& view, const std::string& path) {
  SDL_Renderer& renderer = *_window->renderer;
  const Vec2Int size = PixelSize();
  const SdlSurface picture(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24));
  const auto read = [&] {
    return picture && SDL_RenderReadPixels(&renderer, nullptr, SDL_PIXELFORMAT_RGB24, picture->pixels,
                                           picture->pitch) == 0;
  };
  bool written = false;
  // The first picture was drawn straight onto the window, and none is kept to be read.
  if (!_window->canvas) _shownView.reset();
  _presented = true;
  Present(list, view);
  if (SDL_Texture* canvas = KeptPicture(size); canvas && SetTarget(canvas)) {
    written = read();
    SetTarget(nullptr);
  } else {
    // Without a kept picture, the window's own is read before it is shown.
    Draw(list, view, std::vector{WholeWindow(size)});
    written = read();
    SDL_RenderPresent(&renderer);
  }
  if (!written || IMG_SavePNG(picture.get(), path.c_str()) != 0) {
    ThrowSdlError(fmt::format("{} cannot be written", path));
  }
}

void Display::Adopt(PaintedBitmaps painted) { _window->pages.Adopt(std::move(painted)); }

size_t Display::PageTexturesMade() const { return _window->pages.TexturesMade(); }

void Display::SetClipboard(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) EngineLog().Warn("Copying failed: {}", SDL_GetError());
}

void Display::OpenUrl(const std::string& url) {
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") return;
  if (SDL_OpenURL(url.c_str()) != 0) EngineLog().Warn("{} cannot be opened: {}", url, SDL_GetError());
}

}  // namespace Ostrel
