/*
 * Renders a granted reward as one line of text, with each group as a list such as [gold=50,
 * gems=5], or [] when it is empty.
 */
#include "platform/backend/records/Rewards.h"

#include <fmt/format.h>

namespace Ostrel {

namespace {
std::string Listed(const IdMap<int64_t>& amounts) {
  std::vector<std::string> entries;
  for (const auto& [id, amount] : amounts) entries.push_back(fmt::format("{}={}", id, amount));
  return fmt::format("[{}]", fmt::join(entries, ", "));
}
}  // namespace

std::string GrantedReward::ToString() const {
  IdMap<int64_t> modifiers;
  // Modifiers of one energy are added up under its id, whatever their operators: 600 and 300
  // seconds show as 900.
  for (const auto& modifier : EnergyModifiers) modifiers[modifier.Id] += modifier.DurationSec;
  return fmt::format("EnergyModifiers: {}, GrantTimeSec: {}, Items: {}, Currencies: {}, Energies: {}",
                     Listed(modifiers), GrantTimeSec, Listed(Items), Listed(Currencies), Listed(Energies));
}

}  // namespace Ostrel
