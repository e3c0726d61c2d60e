// Lenient reading of JSON records. For source files only.
#pragma once

#include <climits>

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

/// Leaves `field` as it is when the member is absent or null. Throws when it has another type.
template <class T>
void ReadMember(const Json& object, const char* key, T& field) {
  if (const auto member = object.find(key); member != object.end() && !member->is_null())
    member->get_to(field);
}

}  // namespace Ostrel
