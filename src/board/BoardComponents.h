// The behaviours of the jelly board that templates may name.
#pragma once

#include "platform/engine/templates/ComponentRegistry.h"

namespace Tamsel {

void RegisterBoardComponents(ComponentRegistry& registry);

}  // namespace Tamsel
