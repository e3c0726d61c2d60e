// Makes the tutorials' components known to templates.
#pragma once

#include "platform/base/Namespaces.h"

namespace Ostrel {
class ComponentRegistry;
}

namespace Tamsel {
void RegisterTutorialComponents(ComponentRegistry& registry);
}
