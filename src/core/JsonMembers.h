// Lenient reading of JSON records. For source files only.
#pragma once

#include <climits>
#include <cmath>
#include <limits>
#include <type_traits>

#include "platform/base/Errors.h"
#include "platform/base/Json.h"

namespace Ostrel {

/// For text from outside. It also refuses a number such as 1e300, which could not be read as an integer.
inline Json ParseUntrusted(std::string_view text) {
  return Json::parse(text, [](int, Json::parse_event_t, const Json& value) {
    if (value.is_number_float() && std::abs(value.get<double>()) > INT_MAX) {
      throw DataError("The number " + value.dump() + " is out of range.");
    }
    return true;
  });
}

/// Throws unless `text` is a JSON object.
inline Json ParseObject(std::string_view text) {
  Json json = ParseUntrusted(text);
  if (!json.is_object()) throw DataError("A JSON object was expected.");
  return json;
}

/// Throws unless the number in `value` is one that an integer `T` can hold. The serialiser would convert any
/// other, such as 1e30, to an undefined value.
template <class T>
void CheckIntegerRange(const Json& value) {
  if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
    if (!value.is_number_float()) return;
    const double number = value.get<double>(), bound = std::ldexp(1.0, std::numeric_limits<T>::digits);
    if (!(number > (std::is_signed_v<T> ? -bound - 1 : -1) && number < bound))
      throw DataError("The number " + value.dump() + " is out of range.");
  }
}

/// Leaves `field` as it is when the member is absent or null. Throws when it has another type.
template <class T>
void ReadMember(const Json& object, const char* key, T& field) {
  if (const auto member = object.find(key); member != object.end() && !member->is_null()) {
    CheckIntegerRange<T>(*member);
    member->get_to(field);
  }
}

}  // namespace Ostrel
