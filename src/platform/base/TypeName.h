// A type's name for messages.
#pragma once

#include <string>
#include <typeinfo>

#include "platform/base/Namespaces.h"

namespace Ostrel {

/// Without its namespace.
std::string TypeName(const std::type_info& type);

}  // namespace Ostrel
