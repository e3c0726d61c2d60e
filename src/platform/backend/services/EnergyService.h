// The energies that refill with time: the lives.
#pragma once

#include <optional>

#include "platform/backend/client/BackendService.h"
#include "platform/backend/records/EnergyRecord.h"

namespace Ostrel {

class EnergyService : public BackendService<EnergyService> {
 public:
  EnergyService(IAppLogger& logger, GameServerService& server)
      : BackendService("EnergyService", logger, server, FirstRead::Needed) {}

  Task<> RefreshAsync() override;

  /// As of the last refresh or change; time alone does not change the cache.
  const IdMap<EnergyRecord>& Energies() const { return _energies; }
  std::optional<EnergyRecord> GetEnergy(std::string_view id) const;
  /// 0 for an energy that is not cached.
  int CurrentOf(std::string_view id) const { return _energies.ValueOr(id).Current; }

  /// Free under an "infinite" modifier; refused when there is too little.
  Task<> SpendEnergyAsync(std::string id, int amount);

 private:
  void UpdateCache(const Json& state) override;

  IdMap<EnergyRecord> _energies;
};

}  // namespace Ostrel
