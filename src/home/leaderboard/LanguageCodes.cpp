/*
 * Looks a name up among the known languages and answers "EN" when none matches.
 */
#include "home/leaderboard/LanguageCodes.h"

#include "platform/base/Languages.h"

namespace Ostrel {

std::string_view Get2LetterISOCodeFromSystemLanguage(std::string_view language) {
  const KnownLanguage* known = FindLanguageByName(language);
  return known ? known->RegionCode : "EN";
}

}  // namespace Ostrel
