// Opens the classic mode's JSON data assets.
#pragma once

#include <string_view>

#include "platform/base/JsonFwd.h"

namespace Tamsel::Classic {

/// The object in data/classic/`name`.json. Throws `DataError` when there is none.
Json LoadDataAsset(std::string_view name);

}  // namespace Tamsel::Classic
