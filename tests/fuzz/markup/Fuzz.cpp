// Marked-up text as labels lay it out. The first byte picks the box: its size, alignment and wrapping, and
// whether the text is read as markup or as typed by a player. Whatever the rest holds, it is laid out in
// finite places; and a text escaped for markup reads as that text.
#include <cmath>

#include "fuzz/FuzzSupport.h"
#include "platform/engine/graphics/SpriteLibrary.h"
#include "platform/engine/graphics/Typesetter.h"
#include "platform/engine/graphics/text/Markup.h"

using namespace Ostrel;

namespace {

struct Setting {
  Theme theme;
  SpriteLibrary sprites;
  Typesetter typesetter{theme, sprites};
};

bool IsFinite(const Rect& rect) {
  return std::isfinite(rect.min.x) && std::isfinite(rect.min.y) && std::isfinite(rect.max.x) &&
         std::isfinite(rect.max.y);
}

std::vector<char32_t> Characters(const StyledText& text) {
  std::vector<char32_t> characters;
  for (const auto& item : text.items) characters.push_back(item.sprite ? 0 : item.character);
  return characters;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::Run::Current().Begin();
  static Setting setting;
  if (size == 0) return 0;
  const uint8_t shape = data[0];
  const std::string_view text = Fuzz::TextOf(data + 1, size - 1);

  const TextBox box{.size = shape & 1 ? Vec2(400, 120) : Vec2(0),
                    .align = static_cast<TextAlign>((shape >> 1) % 3),
                    .wrap = (shape & 8) != 0,
                    .markup = (shape & 16) == 0};
  const TextStyle style = setting.theme.GetStyle("body");
  const TextLayout layout = setting.typesetter.Layout(text, style, box);
  for (const Glyph& glyph : layout.glyphs) Fuzz::Expect(IsFinite(glyph.bounds), "every glyph has a place");
  Fuzz::Expect(std::isfinite(layout.size.x) && std::isfinite(layout.size.y), "the text takes finite room");

  const std::string escaped = EscapeMarkup(text);
  Fuzz::Expect(StripMarkup(escaped) == text, "escaped text reads as it was written");
  Fuzz::Expect(Characters(ReadMarkup(escaped, style, setting.theme, setting.sprites)) ==
                   Characters(ReadPlainText(text, style)),
               "escaped text shows what plain text shows");
  return 0;
}
