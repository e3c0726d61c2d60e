// The languages that the game can name: by which codes a system reports each, and the region of its
// leaderboards.
#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/base/Namespaces.h"

namespace Ostrel {

struct KnownLanguage {
  /// The English name under which the game knows it, as in "German".
  std::string_view Name;
  /// Names its regional leaderboards on the server, so the few that depart from ISO 639-1 stay as they are.
  std::string_view RegionCode;
  /// Its ISO 639-1 codes, with the older ones that some systems still report. Chinese is told apart by more
  /// than its code, so its two scripts have none of their own.
  std::initializer_list<std::string_view> LocaleCodes;
};

/// Null for a name that no known language has.
const KnownLanguage* FindLanguageByName(std::string_view name);
/// `code` is in lower case, as in "de".
const KnownLanguage* FindLanguageByLocaleCode(std::string_view code);

}  // namespace Ostrel
