#include "events/model/RefreshHoldings.h"

#include "platform/backend/services/EconomyService.h"
#include "platform/backend/services/EnergyService.h"
#include "platform/backend/services/InventoryService.h"
#include "platform/backend/system/SystemsContainer.h"

namespace Tamsel {

namespace {

template <class Service>
Task<> TryRefresh() {
  if (auto* service = FindSystem<Service>()) co_await ErrorOf(service->RefreshAsync());
}

}  // namespace

Task<> RefreshHoldings() {
  return WhenAll({TryRefresh<EconomyService>(), TryRefresh<InventoryService>(), TryRefresh<EnergyService>()});
}

}  // namespace Tamsel
