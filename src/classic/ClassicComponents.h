// Makes the classic mode's components known to templates.
#pragma once

#include "platform/engine/templates/ComponentRegistry.h"

namespace Tamsel::Classic {

void RegisterClassicComponents(ComponentRegistry& registry);

}  // namespace Tamsel::Classic
