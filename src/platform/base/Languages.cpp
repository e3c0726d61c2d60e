/*
 * Looks languages up in one constant table, by English name or by locale code. Both public
 * functions pass a test to the same linear search and return a pointer into the table, which lives
 * as long as the program, so callers neither free it nor need to copy it. A miss gives null.
 */
#include "platform/base/Languages.h"

#include <algorithm>

namespace Ostrel {

namespace {

// No name and no locale code occurs in two rows, so the order of rows does not affect a lookup; a
// code added twice would find the first row only. Region codes do repeat, as "EN" and "CN" show,
// so a region does not lead back to one language. Several codes may share a row: "nb" finds
// Norwegian with region "NO", and "hr" finds Serbo-Croatian with region "SH".
constexpr KnownLanguage kLanguages[] = {{"Afrikaans", "AF", {"af"}},
                                        {"Arabic", "AR", {"ar"}},
                                        {"Basque", "EU", {"eu"}},
                                        {"Belarusian", "BY", {"be"}},
                                        {"Bulgarian", "BG", {"bg"}},
                                        {"Catalan", "CA", {"ca"}},
                                        {"Chinese", "ZH", {"zh"}},
                                        {"Czech", "CS", {"cs"}},
                                        {"Danish", "DA", {"da"}},
                                        {"Dutch", "NL", {"nl"}},
                                        {"English", "EN", {"en"}},
                                        {"Estonian", "ET", {"et"}},
                                        {"Faroese", "FO", {"fo"}},
                                        {"Finnish", "FI", {"fi"}},
                                        {"French", "FR", {"fr"}},
                                        {"German", "DE", {"de"}},
                                        {"Greek", "EL", {"el"}},
                                        {"Hebrew", "IW", {"he", "iw"}},
                                        {"Hungarian", "HU", {"hu"}},
                                        {"Icelandic", "IS", {"is"}},
                                        {"Indonesian", "IN", {"id", "in"}},
                                        {"Italian", "IT", {"it"}},
                                        {"Japanese", "JA", {"ja"}},
                                        {"Korean", "KO", {"ko"}},
                                        {"Latvian", "LV", {"lv"}},
                                        {"Lithuanian", "LT", {"lt"}},
                                        {"Norwegian", "NO", {"no", "nb", "nn"}},
                                        {"Polish", "PL", {"pl"}},
                                        {"Portuguese", "PT", {"pt"}},
                                        {"Romanian", "RO", {"ro"}},
                                        {"Russian", "RU", {"ru"}},
                                        {"Serbo-Croatian", "SH", {"sh", "sr", "hr", "bs"}},
                                        {"Slovak", "SK", {"sk"}},
                                        {"Slovenian", "SL", {"sl"}},
                                        {"Spanish", "ES", {"es"}},
                                        {"Swedish", "SV", {"sv"}},
                                        {"Thai", "TH", {"th"}},
                                        {"Turkish", "TR", {"tr"}},
                                        {"Ukrainian", "UK", {"uk"}},
                                        {"Vietnamese", "VI", {"vi"}},
                                        {"Chinese Simplified", "CN", {}},
                                        {"Chinese Traditional", "CN", {}},
                                        // It has no region of its own, and plays on the English boards.
                                        {"Hindi", "EN", {"hi"}}};

template <class Matches>
const KnownLanguage* FindLanguage(Matches matches) {
  // The search stops at the first match. Its end marks a miss and points past the last row, so it
  // is turned into null.
  const auto found = std::ranges::find_if(kLanguages, matches);
  return found == std::ranges::end(kLanguages) ? nullptr : found;
}

}  // namespace

// The comparison is exact, case included: "German" is found, "german" is not.
const KnownLanguage* FindLanguageByName(std::string_view name) {
  return FindLanguage([name](const KnownLanguage& language) { return language.Name == name; });
}

const KnownLanguage* FindLanguageByLocaleCode(std::string_view code) {
  // The code must equal a listed one whole, so "de" finds German but "de-DE" finds nothing. A row
  // with an empty list never matches: "zh" gives the plain Chinese row, and the two scripts are
  // reached by name alone.
  return FindLanguage(
      [code](const KnownLanguage& language) { return std::ranges::count(language.LocaleCodes, code) > 0; });
}

}  // namespace Ostrel
