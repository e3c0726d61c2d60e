// Lays marked-up UTF-8 text out in a box and draws it, sharp at any scale. Layout needs no display.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/graphics/DrawList.h"
#include "platform/engine/graphics/Theme.h"

namespace Ostrel {

class Font;
class SpriteLibrary;

struct TextBox {
  /// Centred on the origin. Zero on an axis means no limit. Text that does not fit shrinks until it does.
  Vec2 size{0};
  TextAlign align = TextAlign::Center;
  bool wrap = false;
  /// Off for text that a player typed.
  bool markup = true;
};

/// A visible character or an inline sprite.
struct Glyph {
  Rect bounds;
  /// For animations to change: applied about the middle of `bounds`, and multiplied into the colours.
  Transform motion;
  Color tint;

  char32_t character = 0;
  const Sprite* sprite = nullptr;
  /// Where the character starts, on its baseline.
  Vec2 pen{0};
  /// An index into the layout's styles.
  size_t style = 0;
  /// Its place among the characters of the text, blanks included, for effects that go letter by letter.
  size_t index = 0;
};

struct TextLayout {
  std::vector<Glyph> glyphs;
  /// At the size that the text has shrunk to.
  std::vector<TextStyle> styles;
  /// The room that the text takes.
  Vec2 size{0};
};

class Typesetter {
 public:
  Typesetter(const Theme& theme, const SpriteLibrary& sprites);
  ~Typesetter();

  TextLayout Layout(std::string_view text, const TextStyle& style, const TextBox& box);
  void Draw(const TextLayout& layout, const Transform& transform, Color tint, DrawList& list);
  /// Draws only a halo that fades out over `radius` units from the letters.
  void DrawGlow(const TextLayout& layout, const Transform& transform, Color color, float radius,
                DrawList& list);

  /// The display's pixels for one canvas unit, which decides how finely glyphs are rasterised.
  void SetPixelsPerUnit(float pixels);

 private:
  enum class Layer { Shadow, Outline, Fill };

  Font& FontOf(const TextStyle& style) const { return *_fonts[static_cast<size_t>(style.weight)]; }
  void DrawLayer(Layer layer, const TextLayout& layout, const Transform& transform, Color tint,
                 DrawList& list);

  const Theme& _theme;
  const SpriteLibrary& _sprites;
  std::array<std::unique_ptr<Font>, 2> _fonts;
  float _pixelsPerUnit = 1;
};

/// The text that a reader sees.
std::string StripMarkup(std::string_view text);

/// Makes `text` safe to put into marked-up text.
std::string EscapeMarkup(std::string_view text);

}  // namespace Ostrel
