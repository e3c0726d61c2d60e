// The language of the device, by the English names under which the game knows languages.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Ostrel {

/// "de_DE.UTF-8", "pt-BR" and "zh_Hant_TW" give "German", "Portuguese" and "Chinese Traditional". None for a
/// language that the game has no name for, and for "C".
std::optional<std::string> LanguageOfLocale(std::string_view locale);

/// The first language that the system prefers for its messages and the game can name, or "English".
std::string PreferredSystemLanguage();

}  // namespace Ostrel
