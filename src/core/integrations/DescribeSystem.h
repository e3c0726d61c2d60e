// The start of a service's text form, for diagnostics. No text form shows a key or a token.
#pragma once

#include <string>

#include "platform/backend/system/IAppSystem.h"

namespace Ostrel {

inline std::string DescribeSystem(const IInitializableSystem& system) {
  return std::string("IsInitialized: ") + (system.IsInitialized() ? "True" : "False") +
         ", Name: " + system.Name();
}

}  // namespace Ostrel
