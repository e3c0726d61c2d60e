// Reads UTF-8 text with tags (docs/graphics.md lists them) into styled characters and inline sprites.
#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/graphics/Theme.h"

namespace Ostrel {

class SpriteLibrary;

struct StyledText {
  struct Item {
    char32_t character = 0;
    const Sprite* sprite = nullptr;
    size_t style = 0;
  };

  std::vector<Item> items;
  std::vector<TextStyle> styles;
};

/// A broken byte sequence reads as one replacement character for each of its bytes.
StyledText ReadPlainText(std::string_view text, const TextStyle& style);

/// What is no known tag, or names something that does not exist, stays in the text as it was written.
StyledText ReadMarkup(std::string_view text, const TextStyle& style, const Theme& theme,
                      const SpriteLibrary& sprites);

}  // namespace Ostrel
