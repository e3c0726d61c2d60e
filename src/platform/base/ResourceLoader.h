// Reads the game's built assets by their path below the assets folder, as in "data/ResourcesData.json".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Namespaces.h"

namespace Ostrel::ResourceLoader {

/// Where the asset lies on disk: beside the program in a build, under share/games/marvello when installed.
std::string PathOf(std::string_view asset);

/// None when the asset is missing. Throws `DataError`, which gives the reason, when it is there but cannot be
/// read, as when the user may not read it.
std::optional<std::string> TryReadText(std::string_view asset);

/// Throws `DataError` when the asset is missing or cannot be read.
std::string ReadText(std::string_view asset);

/// The paths of all assets below `folder`, sorted.
std::vector<std::string> List(std::string_view folder);

}  // namespace Ostrel::ResourceLoader
