// JSON with members in the order written. Heavy: include it from source files only; headers use JsonFwd.h.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/base/JsonFwd.h"

namespace Ostrel {

/// Whether `value` is a whole number that an `int` holds. The serialiser would wrap any other integer.
inline bool HoldsInt(const Json& value) {
  if (value.is_number_unsigned()) return std::in_range<int>(value.get<uint64_t>());
  return value.is_number_integer() && std::in_range<int>(value.get<int64_t>());
}

}  // namespace Ostrel
