#include "home/HomeComponents.h"

#include "home/widgets/CoinsCounter.h"
#include "platform/engine/templates/ComponentRegistry.h"

namespace Tamsel {

void RegisterHomeComponents(ComponentRegistry& registry) { registry.Add<CoinsCounter>("CoinsCounter"); }

}  // namespace Tamsel
