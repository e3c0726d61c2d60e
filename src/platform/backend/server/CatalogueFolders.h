// Where the backend's content is read from.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Namespaces.h"

namespace Ostrel {

/// Asset folders or absolute paths. A file replaces the one of the same name in an earlier folder.
using CatalogueFolders = std::vector<std::string>;

inline CatalogueFolders DefaultCatalogue() { return {"backend"}; }

}  // namespace Ostrel
