// The backend's content, read from JSON files and checked at load.
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "platform/backend/records/Rewards.h"
#include "platform/backend/server/CatalogueFolders.h"
#include "platform/base/JsonFwd.h"

namespace Ostrel {

struct CurrencyDefinition {
  int64_t StartAmount = 0;
};

struct EnergyDefinition {
  int Max = 0;
  int64_t RefillSec = 0;
};

struct ItemDefinition {
  std::string Name;
  std::string Category;
  int64_t StartCount = 0;
  /// An item with "duration_sec" runs for that long from when it is granted.
  IdMap<double> NumericProperties;
  IdMap<std::string> StringProperties;
  /// What a chest holds.
  std::optional<RewardDefinition> ConsumeReward;

  bool IsTimed() const { return NumericProperties.Contains("duration_sec"); }
};

/// Holds the definitions that rewards refer to. Each group of handlers reads its own topics.
class Catalogue {
 public:
  explicit Catalogue(const CatalogueFolders& folders);

  const IdMap<CurrencyDefinition>& Currencies() const { return _currencies; }
  const IdMap<EnergyDefinition>& Energies() const { return _energies; }
  const IdMap<ItemDefinition>& Items() const { return _items; }

  /// Visits, in order, the members of the objects in "<topic>.json" and every "<topic>.<name>.json". Whatever
  /// `visit` throws becomes a `DataError` that names the file and the entry.
  void ForEachEntry(const std::string& topic,
                    const std::function<void(const std::string& id, const Json& entry)>& visit) const;

  /// Throws `DataError` when `reward` names something undefined or has an amount below 1.
  void Check(const RewardDefinition& reward) const;

 private:
  std::map<std::string, std::string> _pathsByName;
  IdMap<CurrencyDefinition> _currencies;
  IdMap<EnergyDefinition> _energies;
  IdMap<ItemDefinition> _items;
};

/// For checks of an entry: throws `DataError` with `fault` unless `condition` holds.
void RequireValid(bool condition, const std::string& fault);

}  // namespace Ostrel
