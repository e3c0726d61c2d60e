/*
 * Turns an asset name into a parsed JSON object. Malformed text yields a discarded value instead
 * of a parse exception, so it fails the same `is_object` check as an array would.
 */
#include "classic/rules/DataAsset.h"

#include <fmt/core.h>

#include "platform/base/Errors.h"
#include "platform/base/Json.h"
#include "platform/base/ResourceLoader.h"

namespace Tamsel::Classic {

Json LoadDataAsset(std::string_view name) {
  const std::string path = fmt::format("data/classic/{}.json", name);
  Json asset = Json::parse(ResourceLoader::ReadText(path), nullptr, /*allow_exceptions=*/false);
  if (!asset.is_object()) throw DataError(fmt::format("{} is not a JSON object.", path));
  return asset;
}

}  // namespace Tamsel::Classic
