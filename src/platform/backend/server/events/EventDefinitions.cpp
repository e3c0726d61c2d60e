/*
 * Reads both kinds of event out of the catalogue and refuses definitions that break the rules
 * which the progress code relies on. Each entry is parsed, takes its key as its id and is checked
 * before the next one is read. Stage ids are checked across all achievements, whereas a
 * leaderboard is checked on its own. PublishedProperties is for later, when an answer is built,
 * because events can be switched off while the definitions stay loaded.
 */
#include "platform/backend/server/events/EventDefinitions.h"

#include "platform/backend/records/EventRecordJson.h"
#include "platform/backend/server/events/EventTypeChecks.h"

namespace Ostrel {

OSTREL_DEFINE_JSON(EventSchedule, Anchor, PeriodHours, BreakHours);
OSTREL_DEFINE_JSON(StageDefinition, Id, MaxCount, Reward, AdditionalProperties);
OSTREL_DEFINE_JSON(AchievementDefinition, Name, Category, StageDescription, Schedule, ClaimOnRequest,
                   ResetCall, AdditionalProperties, Stages);
OSTREL_DEFINE_JSON(EventLeaderboardDefinition, Schedule, CohortSize, TopScorePerDay, AdditionalProperties,
                   RewardTiers);

namespace {
void CheckSchedule(const EventSchedule& schedule) {
  // Together the two conditions also demand a period above 0: a period of 24 with a break of 24
  // fails, and so does 0 with 0.
  RequireValid(schedule.BreakHours >= 0 && schedule.BreakHours < schedule.PeriodHours,
               "PeriodHours must be greater than BreakHours, which cannot be negative");
}

void CheckPrize(const RewardDefinition& reward, const Catalogue& catalogue) {
  RequireValid(!reward.Guaranteed.IsEmpty(), "a reward is empty");
  catalogue.Check(reward);
}

void CheckStages(const std::vector<StageDefinition>& stages, const Catalogue& catalogue,
                 std::set<std::string>& usedIds) {
  RequireValid(!stages.empty(), "it has no stages");
  // Text order puts "s10" before "s2", so numbers in ids need leading zeros. Equal neighbours pass
  // here and are caught by the set below.
  RequireValid(std::ranges::is_sorted(stages, {}, &StageDefinition::Id), "the stage ids must ascend as text");
  for (const StageDefinition& stage : stages) {
    // The set is shared by all achievements: progress is reported by stage id alone, so an id in
    // two of them would count in both.
    RequireValid(!stage.Id.empty() && usedIds.insert(stage.Id).second,
                 fmt::format("the stage id \"{}\" is empty or taken", stage.Id));
    RequireValid(stage.MaxCount > 0, fmt::format("the MaxCount of \"{}\" must be positive", stage.Id));
    if (stage.Reward) CheckPrize(*stage.Reward, catalogue);
  }
}

void CheckTiers(const EventLeaderboardDefinition& board, const Catalogue& catalogue) {
  int64_t lastRank = 0;
  for (const EventRankingRewardTier& tier : board.RewardTiers) {
    // Starting from 0 makes the first rank at least 1. Gaps are allowed: in a cohort of 10, tiers
    // 1-3 and 5-10 pass and rank 4 wins nothing, whereas 1-3 and 3-5 fail.
    RequireValid(lastRank < tier.RankMin && tier.RankMin <= tier.RankMax && tier.RankMax <= board.CohortSize,
                 "the tiers must ascend within the cohort without overlapping");
    CheckPrize(tier.AvailableRewards, catalogue);
    lastRank = tier.RankMax;
  }
}
}  // namespace

std::vector<AchievementDefinition> LoadAchievements(const Catalogue& catalogue) {
  std::vector<AchievementDefinition> achievements;
  std::set<std::string> stageIds;
  catalogue.ForEachEntry("achievements", [&](const std::string& id, const Json& entry) {
    auto achievement = entry.get<AchievementDefinition>();
    achievement.Id = id;
    CheckSchedule(achievement.Schedule);
    CheckStages(achievement.Stages, catalogue, stageIds);
    // Gets only the achievements read before this one, which is added afterwards.
    CheckEventType(achievement, achievements, catalogue);
    achievements.push_back(std::move(achievement));
  });
  std::ranges::sort(achievements, {}, &AchievementDefinition::Id);
  return achievements;
}

IdMap<EventLeaderboardDefinition> LoadEventLeaderboards(const Catalogue& catalogue, size_t rivalCount) {
  IdMap<EventLeaderboardDefinition> boards;
  catalogue.ForEachEntry("event_leaderboards", [&](const std::string& id, const Json& entry) {
    EventLeaderboardDefinition& board = entry.get_to(boards[id]);
    board.Id = id;
    CheckSchedule(board.Schedule);
    RequireValid(board.Schedule.BreakHours == 0, "a leaderboard's periods have no break");
    // The player takes one place, so a cohort of 50 needs 49 rivals. cmp_less_equal compares the
    // signed size with the unsigned count by value.
    RequireValid(board.CohortSize >= 1 && std::cmp_less_equal(board.CohortSize - 1, rivalCount),
                 "CohortSize must be positive and within the number of simulated players");
    RequireValid(board.TopScorePerDay > 0, "TopScorePerDay must be positive");
    CheckUnlock(board.AdditionalProperties);
    CheckTiers(board, catalogue);
    // Derived from the schedule, as text, and replaces a value that the catalogue gives under this
    // key.
    board.AdditionalProperties["full_duration"] = std::to_string(board.Schedule.PeriodSec());
  });
  return boards;
}

// Works on a copy, so the loaded definition keeps its own value for when events are on again.
IdMap<std::string> PublishedProperties(const Call& call, IdMap<std::string> properties) {
  if (call.AreEventsOff()) properties["is_event_active"] = "false";
  return properties;
}

}  // namespace Ostrel
