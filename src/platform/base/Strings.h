// Small text helpers.
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Namespaces.h"

namespace Ostrel {

/// Keeps empty pieces, so the result has one more entry than `text` has separators.
std::vector<std::string> Split(std::string_view text, char separator);
/// The runs of characters between white space.
std::vector<std::string> Words(std::string_view text);
std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
/// `text` with each choice "{one|other}" made for `count`, by the rule of English, the language of the game's
/// texts:
/// "{0} {hammer|hammers}" gives "{0} hammer" for 1 and "{0} hammers" otherwise. Other braces stay for a
/// format.
std::string ChoosePluralForms(std::string_view text, int64_t count);
/// `text` broken into lines of at most `columns` characters, for a reader that breaks no lines itself. Lines
/// end at blanks, after a slash within a long path, or, in a word longer than a line, anywhere.
std::string WrapLines(std::string_view text, size_t columns);
/// Escapes all but the unreserved characters, for use inside a URL.
std::string PercentEncode(std::string_view text);

/// The number that `text` holds, white space around it aside; none when it is no number or does not fit.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace Ostrel
