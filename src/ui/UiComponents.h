// Makes the UI framework's components known to templates.
#pragma once

#include "platform/base/Namespaces.h"

namespace Ostrel {
class ComponentRegistry;
}

namespace Tamsel {
void RegisterUiComponents(ComponentRegistry& registry);
}
