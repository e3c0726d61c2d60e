// Names the JSON type without the cost of its definition.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/base/Namespaces.h"

namespace Ostrel {
using Json = nlohmann::ordered_json;
}
