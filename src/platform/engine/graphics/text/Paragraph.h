// Breaks styled text into lines and places its glyphs, shrinking it until it fits its box.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/graphics/Typesetter.h"
#include "platform/engine/graphics/text/Markup.h"

namespace Ostrel {

class Paragraph {
 public:
  Paragraph(StyledText text, const std::function<Font&(const TextStyle&)>& fontOf);

  TextLayout FitInto(const TextBox& box) const;

 private:
  /// An item with its measurements at full size. The kerning lies before it.
  struct Cell : StyledText::Item {
    float kerning = 0;
    float advance = 0;
    Rect ink;

    bool IsBlank() const { return character == ' ' || character == '\n'; }
  };
  struct Line {
    size_t begin = 0, end = 0;
    float width = 0;
    /// The largest style's size in it.
    float em = 0;
    /// From the top of the text to the middle of the line's capitals.
    float depth = 0;
  };
  struct Block {
    std::vector<Line> lines;
    Vec2 size{0};
  };

  bool BreaksAfter(size_t index) const;
  Line TakeLine(size_t& next, float maxWidth, bool breakWords) const;
  Block Break(float maxWidth, bool breakWords) const;
  /// The lines at the largest size up to 1 that fits them into `room`, and that size.
  std::pair<Block, float> Shrink(Vec2 room, bool wrap, bool breakWords) const;
  TextLayout Place(const Block& block, float scale, const TextBox& box) const;

  std::vector<TextStyle> _styles;
  std::vector<Cell> _cells;
};

}  // namespace Ostrel
