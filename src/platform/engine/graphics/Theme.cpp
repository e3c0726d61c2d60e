/*
 * Parses the theme's XML into maps of colours, text styles and inline sprites, which the lookups
 * then read. Entries are handled in document order, so a style can use only colours and base
 * styles that stand above it. Any bad entry ends the construction with an error that names its
 * line.
 */
#include "platform/engine/graphics/Theme.h"

#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>

#include "platform/base/Errors.h"
#include "platform/base/ResourceLoader.h"
#include "platform/base/Strings.h"

namespace Ostrel {

namespace {
std::optional<Color> ParseHex(std::string_view digits) {
  unsigned value = 0;
  // Stops at text such as "12g456". Empty or overlong digits can pass here, but then match neither
  // length below.
  if (std::from_chars(digits.begin(), digits.end(), value, 16).ptr != digits.end()) return std::nullopt;
  if (digits.size() == 6) return Color::FromRgb(value);
  // The last two digits are the alpha: "ff800080" gives the colour ff8000 at 128 / 255, about 0.5.
  if (digits.size() == 8) return Color::FromRgb(value >> 8, static_cast<float>(value & 255) / 255);
  return std::nullopt;
}

float Length(std::string_view text) {
  const auto number = ParseNumber<float>(text);
  // Written as a negation so that a NaN is refused along with negative numbers.
  if (!number || !(*number >= 0)) throw DataError(fmt::format("\"{}\" is no length.", text));
  return *number;
}

[[noreturn]] void ThrowAt(std::string_view xml, ptrdiff_t offset, std::string_view problem) {
  const auto line = std::ranges::count(xml.substr(0, offset), '\n') + 1;
  throw DataError(fmt::format("data/theme.xml:{}: {}", line, problem));
}
}  // namespace

TextStyle TextStyle::WithSize(float newSize) const {
  // From size 48 to 24, an outline of 4 becomes 2. A style of size 0 has no ratio to scale by, so
  // its outline and shadow become 0. Line spacing is left alone.
  const float factor = size > 0 ? newSize / size : 0;
  TextStyle style = *this;
  style.size = newSize;
  style.outline *= factor;
  style.shadow *= factor;
  return style;
}

Theme::Theme() : Theme(ResourceLoader::ReadText("data/theme.xml")) {}

Theme::Theme(std::string_view xml) {
  pugi::xml_document document;
  const auto parsed = document.load_buffer(xml.data(), xml.size());
  if (!parsed) ThrowAt(xml, parsed.offset, parsed.description());

  // The try block wraps each entry by itself, so the handler still knows which one failed and can
  // add its line to the message.
  for (const auto entry : document.document_element().children()) try {
      const std::string kind = entry.name(), name = entry.attribute("name").value();
      bool isNew = false;
      if (kind == "Color") {
        isNew = _colors.emplace(name, GetColor(entry.attribute("value").value())).second;
      } else if (kind == "Style") {
        TextStyle style;
        for (const auto property : entry.attributes()) SetProperty(style, property.name(), property.value());
        isNew = _styles.emplace(name, style).second;
      } else if (kind == "InlineSprite") {
        // A missing index attribute reads as 0.
        const std::pair key(entry.attribute("atlas").value(), entry.attribute("index").as_int());
        isNew = _inlineSprites.emplace(key, entry.attribute("sprite").value()).second;
      } else {
        throw DataError(fmt::format("<{}> is unknown.", kind));
      }
      // Emplacing never overwrites, so a repeated key leaves the first value and shows up here.
      if (!isNew) throw DataError(fmt::format("{} \"{}\" is defined twice.", kind, name));
    } catch (const DataError& error) {
      ThrowAt(xml, entry.offset_debug(), error.what());
    }
}

Theme::~Theme() = default;

// Applies one attribute to a style. Attributes arrive in the order written, and for some of them
// that order changes the result.
void Theme::SetProperty(TextStyle& style, std::string_view name, std::string_view value) const {
  if (name == "base") {
    // Replaces the whole style, including whatever earlier attributes set, so the base has to come
    // first.
    style = GetStyle(value);
  } else if (name == "weight" && (value == "bold" || value == "black")) {
    style.weight = value == "bold" ? FontWeight::Bold : FontWeight::Black;
  } else if (name == "size") {
    // Rescales the outline and shadow set so far. Starting from the default size of 48, outline 4
    // followed by size 24 ends as 2, while size 24 followed by outline 4 stays 4.
    style = style.WithSize(Length(value));
  } else if (name == "color") {
    style.color = GetColor(value);
    // A new colour also ends a gradient taken from the base, so a bottom colour must follow the
    // colour to last.
    style.bottomColor.reset();
  } else if (name == "bottomColor") {
    style.bottomColor = GetColor(value);
  } else if (name == "outline") {
    style.outline = Length(value);
  } else if (name == "outlineColor") {
    style.outlineColor = GetColor(value);
  } else if (name == "shadow") {
    style.shadow = Length(value);
  } else if (name == "lineSpacing") {
    style.lineSpacing = Length(value);
  } else if (name != "name") {
    // A weight other than bold or black ends up here too, since its value is part of the condition
    // above.
    throw DataError(fmt::format("A style cannot have {}=\"{}\".", name, value));
  }
}

std::optional<Color> Theme::FindColor(std::string_view text) const {
  // Text with a leading # is never looked up as a name.
  if (text.starts_with('#')) return ParseHex(text.substr(1));
  const auto found = _colors.find(text);
  return found == _colors.end() ? std::nullopt : std::optional(found->second);
}

Color Theme::GetColor(std::string_view text) const {
  if (const auto color = FindColor(text)) return *color;
  throw DataError(fmt::format("There is no colour \"{}\".", text));
}

const TextStyle* Theme::FindStyle(std::string_view name) const {
  const auto found = _styles.find(name);
  return found == _styles.end() ? nullptr : &found->second;
}

const TextStyle& Theme::GetStyle(std::string_view name) const {
  if (const TextStyle* style = FindStyle(name)) return *style;
  throw DataError(fmt::format("There is no text style \"{}\".", name));
}

const std::string* Theme::FindInlineSprite(std::string_view atlas, int index) const {
  // This map compares whole pairs, so the lookup has to build a string for the atlas.
  const auto found = _inlineSprites.find({std::string(atlas), index});
  return found == _inlineSprites.end() ? nullptr : &found->second;
}

}  // namespace Ostrel
