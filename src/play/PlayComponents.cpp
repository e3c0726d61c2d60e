/*
 * Hands the registry to RegisterLevelComponents and then adds three popup component types itself,
 * each under a string that matches its class name letter for letter.
 */
#include "play/PlayComponents.h"

#include "platform/engine/templates/ComponentRegistry.h"
#include "play/level/LevelComponents.h"
#include "play/offers/PreLevelBoosterPopup.h"
#include "play/popups/GeneralLayoutPopup.h"

namespace Tamsel {

void RegisterPlayComponents(ComponentRegistry& registry) {
  RegisterLevelComponents(registry);
  registry.Add<GeneralLayoutPopup>("GeneralLayoutPopup");
  registry.Add<GeneralLayoutPopupInfoIcon>("GeneralLayoutPopupInfoIcon");
  registry.Add<PreLevelBoosterPopup>("PreLevelBoosterPopup");
}

}  // namespace Tamsel
