// The named colours and text styles of assets/data/theme.xml.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Geometry.h"

namespace Ostrel {

enum class FontWeight { Bold, Black };
enum class TextAlign { Left, Center, Right };

/// Lengths are in canvas units at `size`, and scale with the text.
struct TextStyle {
  FontWeight weight = FontWeight::Black;
  float size = 48;
  Color color;
  /// Makes a gradient from `color` at the top of a line.
  std::optional<Color> bottomColor;
  float outline = 0;
  Color outlineColor;
  /// How far a copy of the outline lies below the text.
  float shadow = 0;
  float lineSpacing = 1;

  /// The same look at another size.
  TextStyle WithSize(float newSize) const;
};

class Theme {
 public:
  Theme();
  explicit Theme(std::string_view xml);
  ~Theme();

  /// A colour's name, "#rrggbb" or "#rrggbbaa". Throws `DataError` for anything else.
  Color GetColor(std::string_view text) const;
  /// Throws `DataError` when there is no such style.
  const TextStyle& GetStyle(std::string_view name) const;

  std::optional<Color> FindColor(std::string_view text) const;
  const TextStyle* FindStyle(std::string_view name) const;
  /// The name of the sprite that markup knows as picture `index` of `atlas`.
  const std::string* FindInlineSprite(std::string_view atlas, int index) const;

 private:
  void SetProperty(TextStyle& style, std::string_view name, std::string_view value) const;

  std::map<std::string, Color, std::less<>> _colors;
  std::map<std::string, TextStyle, std::less<>> _styles;
  std::map<std::pair<std::string, int>, std::string> _inlineSprites;
};

}  // namespace Ostrel
