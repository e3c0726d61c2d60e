// The named colours and text styles of assets/data/theme.xml.
#pragma once

#include <optional>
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
};

class Theme {
 public:
  Theme();
  ~Theme();

  /// A colour's name, "#rrggbb" or "#rrggbbaa". Throws `DataError` for anything else.
  Color GetColor(std::string_view text) const;
  /// Throws `DataError` when there is no such style.
  const TextStyle& GetStyle(std::string_view name) const;
};

}  // namespace Ostrel
