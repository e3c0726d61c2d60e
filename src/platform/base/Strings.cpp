/*
 * Splits, trims, compares, wraps and encodes text held as bytes, with no state between calls. Case
 * folding touches only A to Z and leaves the bytes of other UTF-8 characters alone. `WrapLines`
 * measures in characters instead of bytes, with `Split` and `PiecesOf` cutting the text for it.
 */
#include "platform/base/Strings.h"

#include <algorithm>

namespace Ostrel {

namespace {
constexpr std::string_view kWhiteSpace = " \t\r\n";

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

// "a,,b" gives "a", "" and "b"; an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.emplace_back(text.substr(0, end));
  }
  pieces.emplace_back(text);
  return pieces;
}

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  // After `Trim` the text starts with a character of a word, so each pass takes at least one and
  // the loop ends.
  while (!(text = Trim(text)).empty()) {
    words.emplace_back(text.substr(0, text.find_first_of(kWhiteSpace)));
    text.remove_prefix(words.back().size());
  }
  return words;
}

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == text.npos) return {};
  // For "  ab " the first is 2 and the last 3, so the length is 2. The result views the caller's
  // characters and must not outlive them.
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), Lower);
  return lower;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // An empty `from` would be found at every position.
  if (from.empty()) return text;
  // The search goes on behind the inserted text, so replacing "a" by "aa" ends: "aba" becomes
  // "aabaa".
  for (size_t at = 0; (at = text.find(from, at)) != text.npos; at += to.size())
    text.replace(at, from.size(), to);
  return text;
}

namespace {
size_t CharactersIn(std::string_view text) {
  // Counts every byte but the UTF-8 continuation bytes, which have the form 10xxxxxx: "é" has two
  // bytes and counts once.
  return static_cast<size_t>(std::ranges::count_if(text, [](char c) { return (c & 0xc0) != 0x80; }));
}

/// The pieces of a word between which a line may end: after each slash, and every `columns` characters.
std::vector<std::string_view> PiecesOf(std::string_view word, size_t columns) {
  std::vector<std::string_view> pieces;
  while (!word.empty()) {
    size_t end = 0, characters = 0;
    // "data/file" gives "data/" and "file" for 6 columns, but "dat", "a/", "fil" and "e" for 3.
    while (end < word.size() && characters < columns) {
      const bool slash = word[end] == '/';
      ++characters;
      // A character's continuation bytes come with it.
      for (++end; end < word.size() && (word[end] & 0xc0) == 0x80;) ++end;
      if (slash) break;
    }
    pieces.push_back(word.substr(0, end));
    word.remove_prefix(end);
  }
  return pieces;
}
}  // namespace

std::string WrapLines(std::string_view text, size_t columns) {
  // With zero columns `PiecesOf` would take nothing from the word and never end.
  columns = std::max<size_t>(columns, 1);
  std::string wrapped;
  for (size_t paragraph = 0; const std::string& part : Split(text, '\n')) {
    if (paragraph++ > 0) wrapped += '\n';
    size_t lineCharacters = 0;
    for (const std::string& word : Split(part, ' ')) {
      // Empty pieces come from repeated blanks, which thus shrink to one.
      if (word.empty()) continue;
      for (bool first = true; const std::string_view piece : PiecesOf(word, columns)) {
        // A blank goes only before a word's first piece, and not at the start of a line.
        const size_t blank = first && lineCharacters > 0 ? 1 : 0;
        const size_t characters = CharactersIn(piece);
        // With 10 columns, "hello big world" puts "big" on the first line, as 5 + 1 + 3 is 9, and
        // breaks before "world", as 9 + 1 + 5 is 15.
        if (lineCharacters > 0 && lineCharacters + blank + characters > columns) {
          wrapped += '\n';
          lineCharacters = 0;
        } else if (blank > 0) {
          wrapped += ' ';
          ++lineCharacters;
        }
        wrapped += piece;
        lineCharacters += characters;
        first = false;
      }
    }
  }
  return wrapped;
}

std::string PercentEncode(std::string_view text) {
  constexpr std::string_view kHexDigits = "0123456789ABCDEF", kUnreservedMarks = "-._~";
  std::string encoded;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes from 0x80 up are escaped one by one, so "é" becomes "%C3%A9".
    if ((byte < 0x80 && std::isalnum(byte)) || kUnreservedMarks.find(c) != std::string_view::npos) {
      encoded += c;
    } else {
      encoded += {'%', kHexDigits[byte / 16], kHexDigits[byte % 16]};
    }
  }
  return encoded;
}

std::string ChoosePluralForms(std::string_view text, int64_t count) {
  std::string chosen;
  size_t done = 0;
  for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', done)) {
    const size_t close = text.find('}', open);
    // An unclosed brace ends the search, and the rest is copied as it stands.
    if (close == std::string_view::npos) break;
    const std::string_view inside = text.substr(open + 1, close - open - 1);
    const size_t bar = inside.find('|');
    chosen += text.substr(done, open - done);
    // Braces without a bar, such as "{0}", and those with another opening brace inside are copied
    // whole.
    if (bar == std::string_view::npos || inside.find('{') != std::string_view::npos) {
      chosen += text.substr(open, close - open + 1);
    } else {
      // Only the first bar divides: "{a|b|c}" gives "a" for 1 and "b|c" for any other count, zero
      // included.
      chosen += count == 1 ? inside.substr(0, bar) : inside.substr(bar + 1);
    }
    done = close + 1;
  }
  return chosen.append(text.substr(done));
}

}  // namespace Ostrel
