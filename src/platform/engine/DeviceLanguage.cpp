#include "platform/engine/DeviceLanguage.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "platform/base/Languages.h"
#include "platform/base/Strings.h"

namespace Ostrel {

namespace {

constexpr char kEnglish[] = "English";

/// Where a program's locale lives in the environment alone, one that is not set is the C locale. Elsewhere
/// the system's own settings name the languages.
#if defined(__unix__) && !defined(__ANDROID__)
constexpr bool kLocaleLivesInEnvironment = true;
#else
constexpr bool kLocaleLivesInEnvironment = false;
#endif

/// Chinese is told apart by its script, or else by where it is written.
std::string_view ChineseOf(const std::vector<std::string>& subtags) {
  const auto has = [&subtags](std::initializer_list<std::string_view> any) {
    return std::ranges::any_of(subtags,
                               [any](const std::string& tag) { return std::ranges::count(any, tag); });
  };
  if (has({"hans"})) return "Chinese Simplified";
  if (has({"hant"})) return "Chinese Traditional";
  if (has({"cn", "sg"})) return "Chinese Simplified";
  if (has({"tw", "hk", "mo"})) return "Chinese Traditional";
  return "Chinese";
}

/// What SDL reports where the system keeps a list of its own.
std::vector<std::string> SdlPreferredLocales() {
  std::vector<std::string> locales;
  SDL_Locale* preferred = SDL_GetPreferredLocales();
  for (const SDL_Locale* locale = preferred; locale && locale->language; ++locale) {
    locales.push_back(locale->language);
    if (locale->country) locales.back() += std::string("_") + locale->country;
  }
  SDL_free(preferred);
  return locales;
}

/// The locale of the messages: the first of these that is set, as for every program.
std::optional<std::string> MessagesLocale() {
  for (const char* category : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = SDL_getenv(category);
    if (locale && *locale) return locale;
  }
  return std::nullopt;
}

/// The first entry of a list such as "pt_BR:pt:en" that names a language.
std::optional<std::string> FirstKnownOf(std::string_view list) {
  for (const std::string& locale : Split(list, ':')) {
    if (auto language = LanguageOfLocale(locale)) return language;
  }
  return std::nullopt;
}

/// LANGUAGE lists the languages of the messages before the locale's own, but not in the C locale, whose
/// messages are fixed. Where it names none that the game knows, the locale's own still says where the player
/// lives.
std::optional<std::string> LanguageOfMessages(const std::string& locale) {
  const char* preferred = SDL_getenv("LANGUAGE");
  const bool isC = locale == "C" || locale == "POSIX";
  if (preferred && !isC) {
    if (auto language = FirstKnownOf(preferred)) return language;
  }
  return LanguageOfLocale(locale);
}

}  // namespace

std::optional<std::string> LanguageOfLocale(std::string_view locale) {
  // The encoding and the modifier, as in "sr_RS.UTF-8@latin", say nothing of the language.
  std::string tags = ToLower(locale.substr(0, locale.find_first_of(".@")));
  std::ranges::replace(tags, '-', '_');
  const std::vector<std::string> subtags = Split(tags, '_');
  const std::string& language = subtags.front();
  if (language == "zh") return std::string(ChineseOf(subtags));
  const KnownLanguage* known = FindLanguageByLocaleCode(language);
  if (!known) return std::nullopt;
  return std::string(known->Name);
}

std::string PreferredSystemLanguage() {
  if (const auto locale = MessagesLocale()) return LanguageOfMessages(*locale).value_or(kEnglish);
  if (kLocaleLivesInEnvironment) return kEnglish;
  for (const std::string& locale : SdlPreferredLocales()) {
    if (auto language = LanguageOfLocale(locale)) return *language;
  }
  return kEnglish;
}

}  // namespace Ostrel
