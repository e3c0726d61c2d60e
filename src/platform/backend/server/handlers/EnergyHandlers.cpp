// Reading and spending the energies.
#include "platform/backend/records/RecordJson.h"
#include "platform/backend/server/EnergyMeter.h"
#include "platform/backend/server/HandlerTable.h"

namespace Ostrel {

namespace {
// Returns nothing of its own; View is registered beside it to report the energies.
Json Spend(Call& call, const Json& arguments) {
  EnergyMeter(call, arguments.at("Id")).Spend(arguments.at("Amount"));
  return {};
}

Json View(Call& call, const Json&) {
  IdMap<EnergyRecord> energies;
  // Goes by the catalogue's definitions, so every defined energy appears in the answer, even one
  // the player has never spent.
  for (const auto& [id, definition] : call.Content().Energies())
    energies[id] = EnergyMeter(call, id).Record();
  return energies;
}
}  // namespace

void AddEnergyHandlers(HandlerTable& handlers) {
  handlers["energy.get"] = {.view = View};
  handlers["energy.spend"] = {Spend, View};
}

}  // namespace Ostrel
