#include "ui/UiComponents.h"

#include "platform/engine/templates/ComponentRegistry.h"

namespace Tamsel {

void RegisterUiComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace Tamsel
