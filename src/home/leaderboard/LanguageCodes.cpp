#include "home/leaderboard/LanguageCodes.h"

#include <utility>

namespace Ostrel {

std::string_view Get2LetterISOCodeFromSystemLanguage(std::string_view language) {
  // These name boards on the server, so the few that depart from ISO 639-1 must stay as they are.
  static constexpr std::pair<std::string_view, std::string_view> kCodes[] = {{"Afrikaans", "AF"},
                                                                             {"Arabic", "AR"},
                                                                             {"Basque", "EU"},
                                                                             {"Belarusian", "BY"},
                                                                             {"Bulgarian", "BG"},
                                                                             {"Catalan", "CA"},
                                                                             {"Chinese", "ZH"},
                                                                             {"Czech", "CS"},
                                                                             {"Danish", "DA"},
                                                                             {"Dutch", "NL"},
                                                                             {"English", "EN"},
                                                                             {"Estonian", "ET"},
                                                                             {"Faroese", "FO"},
                                                                             {"Finnish", "FI"},
                                                                             {"French", "FR"},
                                                                             {"German", "DE"},
                                                                             {"Greek", "EL"},
                                                                             {"Hebrew", "IW"},
                                                                             {"Hungarian", "HU"},
                                                                             {"Icelandic", "IS"},
                                                                             {"Indonesian", "IN"},
                                                                             {"Italian", "IT"},
                                                                             {"Japanese", "JA"},
                                                                             {"Korean", "KO"},
                                                                             {"Latvian", "LV"},
                                                                             {"Lithuanian", "LT"},
                                                                             {"Norwegian", "NO"},
                                                                             {"Polish", "PL"},
                                                                             {"Portuguese", "PT"},
                                                                             {"Romanian", "RO"},
                                                                             {"Russian", "RU"},
                                                                             {"Serbo-Croatian", "SH"},
                                                                             {"Slovak", "SK"},
                                                                             {"Slovenian", "SL"},
                                                                             {"Spanish", "ES"},
                                                                             {"Swedish", "SV"},
                                                                             {"Thai", "TH"},
                                                                             {"Turkish", "TR"},
                                                                             {"Ukrainian", "UK"},
                                                                             {"Vietnamese", "VI"},
                                                                             {"Chinese Simplified", "CN"},
                                                                             {"Chinese Traditional", "CN"}};
  for (const auto& [name, code] : kCodes) {
    if (name == language) return code;
  }
  return "EN";
}

}  // namespace Ostrel
