// The behaviours of the effect scenes and of the developer console.
#pragma once

#include "platform/engine/templates/ComponentRegistry.h"

namespace Tamsel {

void RegisterHarnessComponents(ComponentRegistry& registry);

}  // namespace Tamsel
