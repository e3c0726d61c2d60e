// Makes the components of the main menu's pages known to templates.
#pragma once

#include "platform/base/Namespaces.h"

namespace Ostrel {
class ComponentRegistry;
}

namespace Tamsel {
void RegisterHomeComponents(ComponentRegistry& registry);
}
