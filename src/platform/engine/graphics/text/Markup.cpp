/*
 * Turns UTF-8 text into items that each refer to a style by index, and strips or escapes tags. At
 * each position TagAtStart looks for a known tag and Apply carries it out; if either declines, one
 * character is taken as plain text and reading goes on behind it. A change of style appends to the
 * list of styles, so earlier items keep theirs and the first entry stays the base style.
 */
#include "platform/engine/graphics/text/Markup.h"

#include <algorithm>
#include <bit>

#include "platform/base/Strings.h"
#include "platform/engine/graphics/SpriteLibrary.h"
#include "platform/engine/graphics/Typesetter.h"

namespace Ostrel {

namespace {
constexpr char32_t kReplacement = 0xfffd;
constexpr float kMaxSize = 2000;

// The text must not be empty. A broken sequence loses only its first byte here, so the next calls
// read the others one by one.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<uint8_t>(text[0]);
  text.remove_prefix(1);
  // The leading one bits give the length of the sequence: none for ASCII, while a single one marks
  // a continuation byte, which cannot lead.
  const size_t length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4 || text.size() < length - 1) return kReplacement;
  // The shift binds first. For E2 82 AC the length is 3 and the mask 0x0f, which leaves 2; the two
  // other bytes add six bits each and make 0x20AC.
  char32_t character = lead & 0x7f >> length;
  for (const char byte : text.substr(0, length - 1)) {
    if ((byte & 0xc0) != 0x80) return kReplacement;
    character = character << 6 | (byte & 0x3f);
  }
  text.remove_prefix(length - 1);
  return character;
}

/// As in <name>, </name>, <name=value> or <name="value" index=3>.
struct Tag {
  // Name and value are views into the source, which must outlive the tag.
  std::string_view name;
  std::string_view value;
  std::optional<int> index;
  bool closing = false;
  size_t length = 0;

  bool IsKnown() const {
    const bool paired = name == "color" || name == "size" || name == "style";
    if (closing) return value.empty() && (paired || name == "b");
    return value.empty() ? name == "b" || name == "br" || name == "lt" : paired || name == "sprite";
  }
};

std::optional<Tag> TagAtStart(std::string_view text) {
  if (!text.starts_with('<')) return std::nullopt;
  // Another opening bracket before the closing one means that this one is plain text, and the
  // later one gets its own chance.
  const size_t end = text.find_first_of("<>", 1);
  if (end == text.npos || text[end] != '>') return std::nullopt;
  // The closing bracket was found at 1 or later, so text[1] exists.
  Tag tag{.closing = text[1] == '/', .length = end + 1};
  text = text.substr(0, end).substr(tag.closing ? 2 : 1);

  constexpr std::string_view kIndex = " index=";
  // The index is cut off first, so that the value ends at its closing quote. One that is not a
  // number makes the whole tag plain text.
  if (const size_t at = text.find(kIndex); at != text.npos) {
    tag.index = ParseNumber<int>(text.substr(at + kIndex.size()));
    if (!tag.index) return std::nullopt;
    text = text.substr(0, at);
  }
  tag.name = text.substr(0, text.find('='));
  // Without an equals sign the name is the whole text, and the value stays empty.
  if (tag.name != text) tag.value = text.substr(tag.name.size() + 1);
  if (tag.value.size() >= 2 && tag.value.starts_with('"') && tag.value.ends_with('"'))
    tag.value = tag.value.substr(1, tag.value.size() - 2);
  return tag.IsKnown() ? std::optional(tag) : std::nullopt;
}

class MarkupReader {
 public:
  MarkupReader(const TextStyle& style, const Theme& theme, const SpriteLibrary& sprites)
      : _theme(theme), _sprites(sprites), _text{.styles = {style}} {}

  StyledText Read(std::string_view source) && {
    while (!source.empty()) {
      // Apply changes nothing when it returns false, so the tag can still be read as plain
      // characters.
      if (const auto tag = TagAtStart(source); tag && Apply(*tag)) {
        source.remove_prefix(tag->length);
      } else {
        Add(TakeCharacter(source));
      }
    }
    // Moves the result out, so a reader serves for one text, which is why Read needs a temporary.
    return std::move(_text);
  }

 private:
  void Add(char32_t character, const Sprite* sprite = nullptr) {
    _text.items.push_back({character, sprite, _text.styles.size() - 1});
  }

  bool Apply(const Tag& tag) {
    if (tag.closing) return Close(tag.name);
    if (tag.name == "sprite") return AddSprite(tag);
    if (tag.name == "br" || tag.name == "lt") {
      Add(tag.name == "br" ? '\n' : '<');
      return true;
    }
    const auto style = Restyled(_text.styles.back(), tag);
    if (!style) return false;
    _open.push_back(tag);
    _text.styles.push_back(*style);
    return true;
  }

  bool AddSprite(const Tag& tag) {
    // With an index the theme supplies the sprite's name. Without one, or if the theme has none,
    // the value itself is the name.
    const std::string* name = tag.index ? _theme.FindInlineSprite(tag.value, *tag.index) : nullptr;
    const Sprite* sprite = _sprites.Find(name ? *name : tag.value);
    if (sprite) Add(0, sprite);
    return sprite != nullptr;
  }

  /// Tags may close in any order, so the style is worked out again from those that stay open.
  bool Close(std::string_view name) {
    const auto last = std::ranges::find(_open.rbegin(), _open.rend(), name, &Tag::name);
    if (last == _open.rend()) return false;
    // The base of a reverse iterator lies one past its element, hence the step back.
    _open.erase(std::prev(last.base()));
    TextStyle style = _text.styles.front();
    // Starts from the base style. If b and then color are open and b closes, the colour remains
    // and the weight reverts. A tag that no longer yields a style, such as a percentage now out of
    // range, is skipped.
    for (const Tag& tag : _open) style = Restyled(style, tag).value_or(style);
    _text.styles.push_back(style);
    return true;
  }

  std::optional<TextStyle> Restyled(TextStyle style, const Tag& tag) const {
    if (tag.name == "b") {
      style.weight = FontWeight::Black;
      return style;
    }
    if (tag.name == "size") return Resized(style, tag.value);
    if (tag.name == "style") {
      const TextStyle* named = _theme.FindStyle(tag.value);
      // A named style replaces everything, including what the tags around it had set.
      return named ? std::optional(*named) : std::nullopt;
    }
    const auto color = _theme.FindColor(tag.value);
    if (!color) return std::nullopt;
    style.color = *color;
    // Otherwise the bottom colour of the earlier style would remain under the new one.
    style.bottomColor.reset();
    return style;
  }

  static std::optional<TextStyle> Resized(const TextStyle& style, std::string_view value) {
    const bool relative = value.ends_with('%');
    if (relative) value.remove_suffix(1);
    // A percentage refers to the style around it, so 50% within 50% of 40 gives 10. What is no
    // number becomes 0 and fails the range check.
    const float size = ParseNumber<float>(value).value_or(0) * (relative ? style.size / 100 : 1);
    return size >= 1 && size <= kMaxSize ? std::optional(style.WithSize(size)) : std::nullopt;
  }

  const Theme& _theme;
  const SpriteLibrary& _sprites;
  StyledText _text;
  std::vector<Tag> _open;
};
}  // namespace

StyledText ReadPlainText(std::string_view text, const TextStyle& style) {
  StyledText result{.styles = {style}};
  while (!text.empty()) result.items.push_back({TakeCharacter(text)});
  return result;
}

StyledText ReadMarkup(std::string_view text, const TextStyle& style, const Theme& theme,
                      const SpriteLibrary& sprites) {
  return MarkupReader(style, theme, sprites).Read(text);
}

// No theme is at hand, so a known tag goes even if its value names nothing, and sprites leave no
// trace. Copying single bytes keeps UTF-8 whole, as no byte of a longer sequence equals a bracket.
std::string StripMarkup(std::string_view text) {
  std::string plain;
  while (!text.empty()) {
    const auto tag = TagAtStart(text);
    if (!tag) plain += text[0];
    if (tag && tag->name == "br") plain += '\n';
    if (tag && tag->name == "lt") plain += '<';
    text.remove_prefix(tag ? tag->length : 1);
  }
  return plain;
}

// A tag can only start with the opening bracket, so nothing else needs escaping.
std::string EscapeMarkup(std::string_view text) { return ReplaceAll(std::string(text), "<", "<lt>"); }

}  // namespace Ostrel
