/*
 * Turns property lists into texts or JSON by visiting whichever type each value holds.
 */
#include "platform/sdk/PropertyMap.h"

#include <fmt/format.h>

#include "platform/base/Json.h"

namespace Ostrel {

std::string ToText(const PropertyValue& value) {
  // Booleans are handled first because fmt would write them in lower case: true gives "True",
  // while 7 gives "7".
  if (const bool* truth = std::get_if<bool>(&value)) return *truth ? "True" : "False";
  return std::visit([](const auto& held) { return fmt::to_string(held); }, value);
}

PropertyMap ToTexts(const PropertyMap& properties) {
  PropertyMap texts;
  for (const auto& [key, value] : properties) texts.emplace_back(key, ToText(value));
  return texts;
}

Json ToJson(const PropertyMap& properties) {
  // Made an object at once, so an empty map gives {} and not null.
  Json object = Json::object();
  for (const auto& [key, value] : properties)
    std::visit([&](const auto& held) { object[key] = held; }, value);
  return object;
}

std::string ToJsonText(const PropertyMap& properties) {
  return ToJson(properties).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Ostrel
