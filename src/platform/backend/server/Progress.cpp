#include "platform/backend/server/Progress.h"

#include <algorithm>

#include "platform/backend/records/RecordJson.h"

namespace Ostrel {

IdMap<StatRecord> StatsOf(const Call& call) { return call.Load("stats").get<IdMap<StatRecord>>(); }

void SaveStats(const Call& call, const IdMap<StatRecord>& stats) { call.Save("stats", stats); }

IdMap<int> TutorialStepsOf(const Call& call) { return call.Load("tutorials").get<IdMap<int>>(); }

void ReachTutorialStep(const Call& call, const std::string& id, int step) {
  auto steps = TutorialStepsOf(call);
  steps[id] = std::max(steps.ValueOr(id), step);
  call.Save("tutorials", steps);
}

}  // namespace Ostrel
