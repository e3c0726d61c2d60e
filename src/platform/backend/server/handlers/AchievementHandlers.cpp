// The recurring achievements: their listing, progress, claims and resets.
#include "platform/backend/records/EventRecordJson.h"
#include "platform/backend/server/HandlerTable.h"
#include "platform/backend/server/events/AchievementProgress.h"

namespace Ostrel {

namespace {
using Achievements = std::vector<AchievementDefinition>;

// Accepts a stage of any achievement, because a request names stages without saying which
// achievement they belong to.
void RequireStage(const Achievements& achievements, const std::string& stageId) {
  const auto hasStage = [&](const auto& achievement) {
    return std::ranges::count(achievement.Stages, stageId, &StageDefinition::Id) > 0;
  };
  Require(std::ranges::any_of(achievements, hasStage), Refusal::NotFound,
          "There is no stage " + stageId + ".");
}

/// Pays what past cycles still owe, which is every operation's result, and then makes the change.
Json Settle(const Achievements& achievements, Call& call,
            const std::function<void(AchievementProgress&)>& change) {
  // Gathers the rewards of all achievements into one flat array, in catalogue order.
  Json granted = Json::array();
  for (const AchievementDefinition& achievement : achievements) {
    AchievementProgress progress(call, achievement);
    // Runs before the change, so that old cycles are settled first and their rewards are reported
    // even when the request itself grants nothing.
    for (const GrantedReward& reward : progress.ClaimPastCycles()) granted.push_back(reward);
    // List passes no change. Otherwise every achievement gets the whole request, including stage
    // ids that belong to others.
    if (change) change(progress);
  }
  return granted;
}

Json List(const Achievements& achievements, Call& call, const Json&) {
  return Settle(achievements, call, nullptr);
}

Json Update(const Achievements& achievements, Call& call, const Json& arguments) {
  const auto amounts = arguments.at("Amounts").get<IdMap<int64_t>>();
  // Checks all the amounts before Settle starts, so a bad entry refuses the request before any
  // reward is paid or any progress added. An amount of 0 is allowed.
  for (const auto& [stageId, amount] : amounts) {
    RequireStage(achievements, stageId);
    Require(amount >= 0, Refusal::InvalidArgument, "Progress cannot be negative.");
  }
  return Settle(achievements, call, [&](AchievementProgress& progress) { progress.Add(amounts); });
}

Json Claim(const Achievements& achievements, Call& call, const Json& arguments) {
  const auto stageIds = arguments.at("StageIds").get<std::vector<std::string>>();
  // As in Update, one unknown stage refuses the whole claim before anything is settled.
  for (const std::string& stageId : stageIds) RequireStage(achievements, stageId);
  return Settle(achievements, call, [&](AchievementProgress& progress) { progress.Claim(stageIds); });
}

// Unlike the other operations it does not go through Settle, so it pays nothing for past cycles
// and touches this one achievement alone.
Json Reset(const AchievementDefinition& achievement, Call& call, const Json&) {
  AchievementProgress(call, achievement).ClearStages();
  return {};
}

// Builds the progress anew from the call, so it shows what the preceding step left behind.
Json View(const Achievements& achievements, Call& call, const Json&) {
  Json records = Json::array();
  for (const AchievementDefinition& achievement : achievements)
    records.push_back(AchievementProgress(call, achievement).Record());
  return records;
}
}  // namespace

void AddAchievementHandlers(HandlerTable& handlers, const Catalogue& catalogue) {
  const Achievements achievements = LoadAchievements(catalogue);
  // Binding copies the definitions into the handler, which therefore outlives the local list.
  const HandlerStep view = std::bind_front(View, achievements);
  handlers["achievements.list"] = {std::bind_front(List, achievements), view};
  handlers["achievements.update"] = {std::bind_front(Update, achievements), view};
  handlers["achievements.claim"] = {std::bind_front(Claim, achievements), view};
  for (const AchievementDefinition& achievement : achievements) {
    // The name of the call comes from the catalogue, and assignment replaces any handler already
    // there, so each ResetCall must differ from the names above and from the others.
    if (achievement.ResetCall) handlers[*achievement.ResetCall] = {std::bind_front(Reset, achievement)};
  }
}

}  // namespace Ostrel
