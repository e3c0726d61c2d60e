// The caller's stats and tutorial steps.
#pragma once

#include "platform/backend/records/StatRecord.h"
#include "platform/backend/server/Call.h"

namespace Ostrel {

IdMap<StatRecord> StatsOf(const Call& call);
void SaveStats(const Call& call, const IdMap<StatRecord>& stats);

/// Keeps the higher of `step` and the stored one.
void ReachTutorialStep(const Call& call, const std::string& id, int step);
IdMap<int> TutorialStepsOf(const Call& call);

}  // namespace Ostrel
