// The codes by which the regional leaderboards are named.
#pragma once

#include <string_view>

#include "platform/base/Namespaces.h"

namespace Ostrel {

/// "German" gives "DE"; a language without a region of its own gives "EN".
/// The name is the one the regional leaderboards have always used; a few codes are not ISO (IW, IN, SH, BY).
std::string_view Get2LetterISOCodeFromSystemLanguage(std::string_view language);

}  // namespace Ostrel
