/*
 * Reads from the template which items a tutorial needs and whether it is a booster tutorial, and
 * checks the player's inventory for those items.
 */
#include "tutorials/TutorialContainer.h"

#include <algorithm>

#include "platform/backend/services/InventoryService.h"
#include "platform/backend/system/SystemsContainer.h"
#include "platform/base/Strings.h"
#include "platform/engine/templates/Attributes.h"

namespace Tamsel {

void TutorialContainer::Configure(const Attributes& attributes) {
  AbstractTutorial::Configure(attributes);
  _neededItems = Words(attributes.Text("needs"));
  _isBoosterTutorial = attributes.Flag("booster");
}

bool TutorialContainer::HasStock() const {
  // With no needed items this is true. Counts of 2 and 0 give false.
  return std::ranges::all_of(
      _neededItems, [](const std::string& id) { return GetSystem<InventoryService>().CountOf(id) > 0; });
}

}  // namespace Tamsel
