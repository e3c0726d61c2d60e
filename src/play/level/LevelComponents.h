// The behaviours of the level's scene and of the in-level screen.
#pragma once

#include "platform/base/Namespaces.h"

namespace Ostrel {
class ComponentRegistry;
}

namespace Tamsel {

void RegisterLevelComponents(ComponentRegistry& registry);

}  // namespace Tamsel
