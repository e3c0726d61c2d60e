#include "platform/engine/graphics/text/Paragraph.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <tuple>
#include <utility>

#include "platform/engine/graphics/text/Font.h"

namespace Ostrel {

namespace {
constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kLinePitch = 1.22f;
constexpr float kSpriteHeight = 1.25f;
constexpr int kShrinkSteps = 7;
/// Below this, text that keeps its words whole is too small to read.
constexpr float kSmallestWholeWordScale = 0.6f;

/// Control codes, joiners and variation selectors.
bool IsInvisible(char32_t c) {
  return (c < ' ' && c != '\n') || (c >= 0x7f && c < 0xa0) || (c >= 0x200b && c <= 0x200f) ||
         (c >= 0xfe00 && c <= 0xfe0f) || c == 0xfeff;
}
}  // namespace

Paragraph::Paragraph(StyledText text, const std::function<Font&(const TextStyle&)>& fontOf)
    : _styles(std::move(text.styles)) {
  _cells.reserve(text.items.size());
  for (const auto& item : text.items) {
    Cell cell{item};
    const TextStyle& style = _styles[cell.style];
    if (cell.character == '\t') cell.character = ' ';
    if (cell.sprite) {
      const Vec2 size = cell.sprite->size * (kSpriteHeight * style.size / cell.sprite->size.y);
      cell.advance = size.x;
      cell.ink = Rect::Around({size.x / 2, Font::kCapHeight * style.size / 2}, size);
    } else if (IsInvisible(cell.character)) {
      continue;
    } else if (cell.character != '\n') {
      Font& font = fontOf(style);
      const auto& [shown, advance, ink] = font.MetricsOf(cell.character);
      cell.character = shown;
      cell.advance = advance * style.size;
      cell.ink = {ink.min * style.size, ink.max * style.size};
      if (!_cells.empty() && _cells.back().style == cell.style && _cells.back().character > ' ')
        cell.kerning = font.Kerning(_cells.back().character, shown) * style.size;
    }
    _cells.push_back(cell);
  }
}

/// Whether a line may end after this cell within a word: after a slash, so that a long path wraps, but not in
/// a count such as 180/300.
bool Paragraph::BreaksAfter(size_t index) const {
  return _cells[index].character == '/' && index + 1 < _cells.size() &&
         !(_cells[index + 1].character >= '0' && _cells[index + 1].character <= '9');
}

/// Takes whole words while they fit, and always at least one. Where `breakWords`, a word wider than the line
/// is broken after its last hyphen that fits, or else where it reaches the edge. Blanks at the end take no
/// room.
Paragraph::Line Paragraph::TakeLine(size_t& next, float maxWidth, bool breakWords) const {
  Line line{.begin = next, .end = next};
  float pen = 0, em = 0;
  size_t wordStart = next;
  /// Where the first word may be broken, and how wide the line is up to there.
  std::optional<std::pair<size_t, float>> hyphen;
  for (; next < _cells.size() && _cells[next].character != '\n'; ++next) {
    const Cell& cell = _cells[next];
    const float before = pen;
    pen += cell.kerning + cell.advance;
    if (cell.IsBlank()) {
      wordStart = next + 1;
      continue;
    }
    if (pen > maxWidth && line.end > line.begin) {
      next = wordStart;
      return line;
    }
    if (breakWords && pen > maxWidth && next > line.begin) {
      const auto [end, width] = hyphen.value_or(std::pair(next, before));
      next = end;
      return {line.begin, end, width, em};
    }
    if (cell.character == '-' && next + 1 < _cells.size() && !_cells[next + 1].IsBlank())
      hyphen = std::pair(next + 1, pen);
    em = std::max(em, _styles[cell.style].size);
    if (next + 1 == _cells.size() || _cells[next + 1].IsBlank() || BreaksAfter(next)) {
      line = {line.begin, next + 1, pen, em};
      if (BreaksAfter(next)) wordStart = next + 1;
    }
  }
  ++next;
  if (line.em == 0) line.em = _styles[0].size;
  return line;
}

Paragraph::Block Paragraph::Break(float maxWidth, bool breakWords) const {
  const float rim = 2 * _styles[0].outline;
  Block block;
  for (size_t next = 0; next < _cells.size();) {
    Line line = TakeLine(next, maxWidth - rim, breakWords);
    line.depth = line.em / 2;
    if (!block.lines.empty()) {
      const Line& above = block.lines.back();
      line.depth = above.depth + (above.em + line.em) / 2 * kLinePitch * _styles[0].lineSpacing;
    }
    block.lines.push_back(line);
    block.size = {std::max(block.size.x, line.width + rim), line.depth + line.em / 2};
  }
  return block;
}

TextLayout Paragraph::FitInto(const TextBox& box) const {
  const Vec2 room(box.size.x > 0 ? box.size.x : kUnlimited, box.size.y > 0 ? box.size.y : kUnlimited);
  auto [block, scale] = Shrink(room, box.wrap, false);
  // A sentence with a word that fits only in letters too small to read, as a long file name would, breaks
  // that word instead. A single word, such as a title, keeps shrinking.
  const bool isSentence = std::ranges::any_of(_cells, [](const Cell& cell) { return cell.character == ' '; });
  if (box.wrap && isSentence && scale < kSmallestWholeWordScale)
    std::tie(block, scale) = Shrink(room, true, true);
  return Place(block, scale, box);
}

std::pair<Paragraph::Block, float> Paragraph::Shrink(Vec2 room, bool wrap, bool breakWords) const {
  const auto scaleToFit = [&](const Block& block) {
    return std::min({1.f, room.x / block.size.x, room.y / block.size.y});
  };
  Block best = Break(wrap ? room.x : kUnlimited, breakWords);

  // Smaller letters put more words on a line, so wrapped text may fit with less shrinking than it seems.
  float fits = scaleToFit(best), tooLarge = 1;
  for (int step = 0; wrap && fits < tooLarge && step < kShrinkSteps; ++step) {
    const float trial = (fits + tooLarge) / 2;
    Block block = Break(room.x / trial, breakWords);
    if (scaleToFit(block) < trial) {
      tooLarge = trial;
    } else {
      fits = scaleToFit(block);
      best = std::move(block);
    }
  }
  return {std::move(best), fits};
}

TextLayout Paragraph::Place(const Block& block, float scale, const TextBox& box) const {
  TextLayout layout{.size = block.size * scale};
  for (const TextStyle& style : _styles) layout.styles.push_back(style.WithSize(style.size * scale));

  const float width = (box.size.x > 0 ? box.size.x / scale : block.size.x) - 2 * _styles[0].outline;
  const float alignment = box.align == TextAlign::Left ? 0 : box.align == TextAlign::Center ? 0.5f : 1;
  for (const Line& line : block.lines) {
    float x = (width - line.width) * alignment - width / 2;
    const float middle = block.size.y / 2 - line.depth;
    for (const Cell& cell : std::span(_cells).subspan(line.begin, line.end - line.begin)) {
      // Letters of different sizes are centred on each other, as a large icon or number in a sentence wants.
      const Vec2 pen(x + cell.kerning, middle - Font::kCapHeight * _styles[cell.style].size / 2);
      x = pen.x + cell.advance;
      if (cell.IsBlank()) continue;
      layout.glyphs.push_back({.bounds = {(pen + cell.ink.min) * scale, (pen + cell.ink.max) * scale},
                               .character = cell.character,
                               .sprite = cell.sprite,
                               .pen = pen * scale,
                               .style = cell.style,
                               .index = static_cast<size_t>(&cell - _cells.data())});
    }
  }
  return layout;
}

}  // namespace Ostrel
