// Lenient reading of JSON records. For source files only.
#pragma once

#include "platform/base/Errors.h"
#include "platform/base/Json.h"

namespace Ostrel {

/// Throws unless `text` is a JSON object.
inline Json ParseObject(std::string_view text) {
  Json json = Json::parse(text);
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
