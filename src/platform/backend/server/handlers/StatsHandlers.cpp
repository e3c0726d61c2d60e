// The stats. They need no definition: the game names them after its boosters and board items.
#include <algorithm>

#include "platform/backend/records/RecordJson.h"
#include "platform/backend/server/HandlerTable.h"
#include "platform/backend/server/Progress.h"

namespace Ostrel {

namespace {

Json Update(Call& call, const Json& arguments) {
  auto stats = StatsOf(call);
  for (const auto& change : arguments.at("Changes").get<std::vector<StatChange>>()) ChangeStat(stats, change);
  SaveStats(call, stats);
  return {};
}

Json View(Call& call, const Json&) { return StatsOf(call); }

}  // namespace

void AddStatsHandlers(HandlerTable& handlers) {
  handlers["stats.get"] = {.view = View};
  handlers["stats.update"] = {Update, View};
}

}  // namespace Ostrel
