// Makes the components of each live event known to templates.
#pragma once

#include "platform/base/Namespaces.h"

namespace Ostrel {
class ComponentRegistry;
}

namespace Tamsel {
void RegisterCollectionComponents(ComponentRegistry& registry);
void RegisterPiggyComponents(ComponentRegistry& registry);
void RegisterQuestComponents(ComponentRegistry& registry);
void RegisterPassComponents(ComponentRegistry& registry);
void RegisterLeagueComponents(ComponentRegistry& registry);
}  // namespace Tamsel
