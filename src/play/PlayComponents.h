// Makes the components of the level flow known to templates.
#pragma once

#include "platform/base/Namespaces.h"

namespace Ostrel {
class ComponentRegistry;
}

namespace Tamsel {
void RegisterPlayComponents(ComponentRegistry& registry);
}
