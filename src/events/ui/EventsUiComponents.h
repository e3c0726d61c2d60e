// Makes the components that all live events share known to templates.
#pragma once

#include "platform/base/Namespaces.h"

namespace Ostrel {
class ComponentRegistry;
}

namespace Tamsel {
void RegisterEventsUiComponents(ComponentRegistry& registry);
}
