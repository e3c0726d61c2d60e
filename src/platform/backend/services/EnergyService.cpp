/*
 * Reads and spends energies through the backend, and answers lookups from a cache that
 * `UpdateCache` replaces whole.
 */
#include "platform/backend/services/EnergyService.h"

#include "platform/backend/records/RecordJson.h"

namespace Ostrel {

Task<> EnergyService::RefreshAsync() { return ReadAsync("energy.get", {}); }

std::optional<EnergyRecord> EnergyService::GetEnergy(std::string_view id) const {
  const auto* energy = _energies.Find(id);
  // Gives a copy, which stays valid when the cache is replaced.
  return energy ? std::optional(*energy) : std::nullopt;
}

Task<> EnergyService::SpendEnergyAsync(std::string id, int amount) {
  return WriteAsync("energy.spend", {{"Id", id}, {"Amount", amount}});
}

void EnergyService::UpdateCache(const Json& state) { _energies = state.get<IdMap<EnergyRecord>>(); }

}  // namespace Ostrel
