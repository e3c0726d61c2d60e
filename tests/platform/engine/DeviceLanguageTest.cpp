/*
 * Checks how a locale name becomes a language name, and which environment variable decides the
 * system's language. The first test is a plain table of names. The second sets variables through a
 * guard object, asks for the preferred language, and lets the guard restore the environment before
 * the next row, so that rows do not influence each other.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <map>
#include <optional>

#include "platform/engine/DeviceLanguage.h"

namespace Ostrel {
namespace {

TEST(DeviceLanguage, LocalesAreNamedByTheirLanguageAndChineseAlsoByScriptOrPlace) {
  // Letter case and the separator do not matter ("EN_gb", "pt-BR"). For Chinese a script outranks
  // the place: zh_Hans_HK is Simplified although zh-HK is Traditional.
  for (const auto& [locale, language] :
       std::initializer_list<std::pair<const char*, const char*>>{{"de_DE.UTF-8", "German"},
                                                                  {"pt-BR", "Portuguese"},
                                                                  {"EN_gb", "English"},
                                                                  {"sr_RS@latin", "Serbo-Croatian"},
                                                                  {"hr", "Serbo-Croatian"},
                                                                  {"nb_NO.UTF-8", "Norwegian"},
                                                                  {"iw_IL", "Hebrew"},
                                                                  {"he", "Hebrew"},
                                                                  {"in_ID", "Indonesian"},
                                                                  {"be_BY", "Belarusian"},
                                                                  {"hi_IN", "Hindi"},
                                                                  {"zh", "Chinese"},
                                                                  {"zh_CN.GB18030", "Chinese Simplified"},
                                                                  {"zh_SG", "Chinese Simplified"},
                                                                  {"zh_TW.UTF-8", "Chinese Traditional"},
                                                                  {"zh-HK", "Chinese Traditional"},
                                                                  {"zh_Hans_HK", "Chinese Simplified"},
                                                                  {"zh-Hant", "Chinese Traditional"}}) {
    EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
  }
  // The C locales, an empty language part, unknown codes and a three-letter code give nullopt and
  // not English, so a caller can still try another source.
  for (const char* unnamed : {"C", "C.UTF-8", "POSIX", "", "eo", "sw_KE", "_DE", "deu_DE"}) {
    EXPECT_EQ(LanguageOfLocale(unnamed), std::nullopt) << unnamed;
  }
}

/// Sets the locale variables for one test, and puts back what was there.
class LocaleVariables {
 public:
  explicit LocaleVariables(const std::map<std::string, std::string>& values) {
    for (const char* name : kNames) {
      // The value is copied into a string before unsetenv, because the pointer from getenv may not
      // outlive the change.
      if (const char* value = std::getenv(name)) _saved[name] = value;
      unsetenv(name);
    }
    for (const auto& [name, value] : values) setenv(name.c_str(), value.c_str(), 1);
  }
  // Everything is unset first, so a variable that was absent before the test is absent again.
  ~LocaleVariables() {
    for (const char* name : kNames) unsetenv(name);
    for (const auto& [name, value] : _saved) setenv(name.c_str(), value.c_str(), 1);
  }

 private:
  // Only these names are saved and cleared; a test that sets another variable would leave it
  // behind.
  static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};
  std::map<std::string, std::string> _saved;
};

TEST(DeviceLanguage, TheSystemsPreferenceFollowsTheMessagesCategoryAndFallsBackToEnglish) {
  using Variables = std::map<std::string, std::string>;
  // The first one set of LC_ALL, LC_MESSAGES and LANG decides, even when it names no language:
  // LC_ALL=C hides LANG=de_DE and gives English. In "sw::pt_BR:fr" the unknown sw and the empty
  // entry are passed over, so pt_BR wins; with no known entry, as in "eo:sw", LANG decides.
  for (const auto& [variables, language] : std::initializer_list<std::pair<Variables, const char*>>{
           {{{"LANG", "de_DE.UTF-8"}}, "German"},
           {{{"LC_MESSAGES", "fr_FR.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "French"},
           {{{"LC_ALL", "it_IT"}, {"LC_MESSAGES", "fr_FR"}, {"LANG", "de_DE"}}, "Italian"},
           {{{"LC_ALL", "C"}, {"LANG", "de_DE"}}, "English"},
           {{{"LANG", "eo"}, {"LANGUAGE", "eo:pt_BR"}}, "Portuguese"},
           {{{"LANG", "C.UTF-8"}}, "English"},
           {{}, "English"},
           // The list of the messages' languages comes first, its first known entry winning.
           {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "fr_FR:de"}}, "French"},
           {{{"LC_ALL", "it_IT"}, {"LANGUAGE", "sw::pt_BR:fr"}}, "Portuguese"},
           {{{"LANG", "de_DE"}, {"LANGUAGE", "eo:sw"}}, "German"},
           {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "fr"}}, "French"},
           // But not in the C locale, which is also the one where none is set.
           {{{"LC_ALL", "C"}, {"LANG", "de_DE"}, {"LANGUAGE", "fr"}}, "English"},
           {{{"LC_MESSAGES", "POSIX"}, {"LANGUAGE", "fr"}}, "English"},
           {{{"LANGUAGE", "fr"}}, "English"}}) {
    const LocaleVariables set(variables);
    EXPECT_EQ(PreferredSystemLanguage(), language) << testing::PrintToString(variables);
  }
}

}  // namespace
}  // namespace Ostrel
