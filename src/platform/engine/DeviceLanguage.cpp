#include "platform/engine/DeviceLanguage.h"

#include <SDL.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/base/Strings.h"

namespace Ostrel {

namespace {

constexpr char kEnglish[] = "English";

using CodeAndName = std::pair<std::string_view, std::string_view>;

/// By ISO 639-1 code, with the older codes that some systems still report.
constexpr CodeAndName kLanguages[] = {
    {"af", "Afrikaans"},      {"ar", "Arabic"},         {"eu", "Basque"},         {"be", "Belarusian"},
    {"bg", "Bulgarian"},      {"ca", "Catalan"},        {"cs", "Czech"},          {"da", "Danish"},
    {"nl", "Dutch"},          {"en", "English"},        {"et", "Estonian"},       {"fo", "Faroese"},
    {"fi", "Finnish"},        {"fr", "French"},         {"de", "German"},         {"el", "Greek"},
    {"he", "Hebrew"},         {"iw", "Hebrew"},         {"hu", "Hungarian"},      {"is", "Icelandic"},
    {"id", "Indonesian"},     {"in", "Indonesian"},     {"it", "Italian"},        {"ja", "Japanese"},
    {"ko", "Korean"},         {"lv", "Latvian"},        {"lt", "Lithuanian"},     {"no", "Norwegian"},
    {"nb", "Norwegian"},      {"nn", "Norwegian"},      {"pl", "Polish"},         {"pt", "Portuguese"},
    {"ro", "Romanian"},       {"ru", "Russian"},        {"sh", "Serbo-Croatian"}, {"sr", "Serbo-Croatian"},
    {"hr", "Serbo-Croatian"}, {"bs", "Serbo-Croatian"}, {"sk", "Slovak"},         {"sl", "Slovenian"},
    {"es", "Spanish"},        {"sv", "Swedish"},        {"th", "Thai"},           {"tr", "Turkish"},
    {"uk", "Ukrainian"},      {"vi", "Vietnamese"},     {"hi", "Hindi"}};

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

/// What SDL reports: LANG and then LANGUAGE on Linux, and the system's own list elsewhere.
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

}  // namespace

std::optional<std::string> LanguageOfLocale(std::string_view locale) {
  // The encoding and the modifier, as in "sr_RS.UTF-8@latin", say nothing of the language.
  std::string tags = ToLower(locale.substr(0, locale.find_first_of(".@")));
  std::ranges::replace(tags, '-', '_');
  const std::vector<std::string> subtags = Split(tags, '_');
  const std::string& language = subtags.front();
  if (language == "zh") return std::string(ChineseOf(subtags));
  const auto found = std::ranges::find(kLanguages, language, &CodeAndName::first);
  if (found == std::ranges::end(kLanguages)) return std::nullopt;
  return std::string(found->second);
}

std::string PreferredSystemLanguage() {
  // These override LANG for the messages, as they do for every program; SDL reads neither.
  for (const char* category : {"LC_ALL", "LC_MESSAGES"}) {
    const char* locale = SDL_getenv(category);
    if (locale && *locale) return LanguageOfLocale(locale).value_or(kEnglish);
  }
  for (const std::string& locale : SdlPreferredLocales()) {
    if (auto language = LanguageOfLocale(locale)) return *language;
  }
  return kEnglish;
}

}  // namespace Ostrel
