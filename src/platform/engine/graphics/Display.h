// The window, or an invisible stand-in for it: shows draw lists and reports what the player does.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/graphics/DrawList.h"
#include "platform/engine/graphics/Texture.h"

struct SDL_Texture;

namespace Ostrel {

/// A finger or the mouse. Positions are in the display's pixels from its top left corner.
struct PointerInput {
  enum class Kind { Down, Move, Up, Cancel } kind;
  Vec2 pixel;
  int finger = 0;
};
struct WheelInput {
  Vec2 pixel;
  float steps;
};
/// A key going down or coming up, named as "A", "1", "Space", "F1", "Return", "Backspace" or "Escape".
struct KeyInput {
  std::string key;
  bool released = false;
};
struct TextInput {
  std::string text;
};
enum class WindowChange { Resized, Hidden, Shown, FocusLost, FocusGained, Closed };

using DisplayEvent = std::variant<PointerInput, WheelInput, KeyInput, TextInput, WindowChange>;

class Display {
 public:
  struct Options {
    std::string title;
    Vec2Int size{540, 960};
    bool offscreen = false;
  };

  /// Throws `Error` with one clear line when there is no display.
  explicit Display(const Options& options);
  ~Display();

  Vec2Int PixelSize() const;

  /// What happened since the last call, waiting up to `timeoutSeconds` for the first event.
  std::vector<DisplayEvent> PollEvents(float timeoutSeconds = 0);

  /// Shows `list`, with the `view` rectangle of the canvas filling the display. Does nothing and returns
  /// false when that picture is already showing.
  bool Present(const DrawList& list, const Rect& view);
  /// Shows `list` and writes that picture.
  void SavePng(const DrawList& list, const Rect& view, const std::string& path);

  /// Pictures painted while the window opened, to show without painting them again.
  void Adopt(PaintedBitmaps painted);
  /// How many textures the pages of pictures have been given since the display opened: one as each page is
  /// made, and one each time a page grows.
  size_t PageTexturesMade() const;

  void SetClipboard(const std::string& text);
  void OpenUrl(const std::string& url);

 private:
  struct Window;
  /// Draws the parts of `list` in the `areas` of the window, rectangles of its pixels counted from its bottom
  /// left that do not overlap, over what the target held.
  void Draw(const DrawList& list, const Rect& view, std::span<const Rect> areas);
  /// The texture that keeps the picture shown, made anew for another size; none when the renderer cannot
  /// keep one.
  SDL_Texture* KeptPicture(Vec2Int pixelSize);
  /// Draws on `target`, or on the window when it is none. Returns false, and draws on the window, when the
  /// renderer refused.
  bool SetTarget(SDL_Texture* target);
  void StopKeepingPicture(std::string_view why);

  std::unique_ptr<Window> _window;
  DrawList _shown;
  /// None when the window has to be drawn again whatever it showed.
  std::optional<Rect> _shownView;
  bool _presented = false;
  bool _iconPending;
};

}  // namespace Ostrel
