// The ordered keys and typed values that describe an analytics event.
#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/base/JsonFwd.h"

namespace Ostrel {

using PropertyValue = std::variant<std::string, int, bool, double>;
using PropertyMap = std::vector<std::pair<std::string, PropertyValue>>;

/// Numbers in decimal, truth values as "True" and "False".
std::string ToText(const PropertyValue& value);
/// The same keys with every value as a text.
PropertyMap ToTexts(const PropertyMap& properties);
Json ToJson(const PropertyMap& properties);
/// One line of JSON, with any bytes that are not UTF-8 replaced.
std::string ToJsonText(const PropertyMap& properties);

}  // namespace Ostrel
