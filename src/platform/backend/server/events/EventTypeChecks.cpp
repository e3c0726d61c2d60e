/*
 * Rejects an event from the catalogue by throwing when its properties, stages or rewards do not
 * fit its "event_type". CheckEventType is the way in: it reads the type, checks the unlock
 * properties and who claims, then hands over to the one check for that type. Those checks share
 * RequireNumber for numeric properties and CheckEveryStageRewards for rewards, and nothing is
 * stored between calls. A pass is also compared with the passes in `earlier`, so the outcome for
 * it depends on what was loaded before.
 */
#include "platform/backend/server/events/EventTypeChecks.h"

#include "platform/base/Strings.h"

namespace Ostrel {

namespace {
/// How many piggy banks and stepping stones there are pictures of.
constexpr int64_t kPiggyKinds = 4;
constexpr size_t kQuestStages = 7;

// Returns the parsed property, so that callers can go on to test its upper bound or relate it to
// another number.
int64_t RequireNumber(const IdMap<std::string>& properties, const char* name, int64_t min) {
  const auto number = ParseNumber<int>(properties.ValueOr(name));
  RequireValid(number && *number >= min, fmt::format("\"{}\" must be a whole number from {}", name, min));
  return *number;
}

void CheckEveryStageRewards(const AchievementDefinition& event) {
  for (const StageDefinition& stage : event.Stages)
    RequireValid(stage.Reward.has_value(), fmt::format("\"{}\" has no reward", stage.Id));
}

// Serves both as the test of the event in hand and as the filter over earlier ones, so the two
// pass types are held to each other's times and targets.
bool IsPassTrack(const AchievementDefinition& event) {
  const std::string type = event.AdditionalProperties.ValueOr("event_type");
  return type == "FGPE" || type == "PGPE";
}

void CheckCollection(const AchievementDefinition& event) {
  RequireValid(event.AdditionalProperties.Contains("boarditem_type"), "\"boarditem_type\" is missing");
  CheckEveryStageRewards(event);
}

void CheckPiggyBank(const AchievementDefinition& event, const Catalogue& catalogue) {
  RequireNumber(event.AdditionalProperties, "collectable_grant_amount", 1);
  // Must come before the loop below, which dereferences each stage's reward.
  CheckEveryStageRewards(event);
  RequireValid(std::ssize(event.Stages) <= kPiggyKinds, "it has more stages than there are piggy banks");
  for (const StageDefinition& stage : event.Stages) {
    // With RequireNumber's minimum of 0 this leaves the ids 0 to 3.
    RequireValid(RequireNumber(stage.AdditionalProperties, "sprite_id", 0) < kPiggyKinds,
                 fmt::format("the \"sprite_id\" of \"{}\" has no picture", stage.Id));
    for (const auto& [item, count] : stage.Reward->Guaranteed.Items)
      RequireValid(!catalogue.Items().At(item).ConsumeReward, "a piggy bank cannot hold a chest");
  }
}

void CheckQuest(const AchievementDefinition& event) {
  RequireValid(event.ResetCall.has_value(), "ResetCall is missing");
  // Also ensures that there is a last stage, which the code below reaches with back().
  RequireValid(event.Stages.size() == kQuestStages, fmt::format("the race has {} stages", kQuestStages));
  RequireNumber(event.AdditionalProperties, "reset_duration_on_fail", 0);
  for (const StageDefinition& stage : event.Stages) {
    RequireValid(stage.MaxCount == 1, "a stage of the race is one win");
    // Compares addresses to find the last stage: a reward must be present there and absent on the
    // other six.
    RequireValid(stage.Reward.has_value() == (&stage == &event.Stages.back()),
                 "the last stage alone has a reward");
  }
  const int64_t prize = RequireNumber(event.AdditionalProperties, "total_reward", 1);
  const int64_t players = RequireNumber(event.AdditionalProperties, "number_of_players", 1);
  const RewardRange share = event.Stages.back().Reward->Guaranteed.Currencies.ValueOr("coins");
  // The test for a positive share comes first because the next ones divide by it. A prize of 10000
  // with 100 coins a winner makes 100 winners, which passes with 100 players but not with 99.
  RequireValid(
      share.Min > 0 && share.Min == share.Max && prize % share.Min == 0 && prize / share.Min <= players,
      "the last stage's coins must be an even share of \"total_reward\"");
}

void CheckPassTrack(const AchievementDefinition& event, const std::vector<AchievementDefinition>& earlier) {
  RequireNumber(event.AdditionalProperties, "collectable_grant_amount", 1);
  CheckEveryStageRewards(event);
  // Expiry is the reset less the break, so with no break both would fall at the same moment.
  RequireValid(event.Schedule.BreakHours > 0, "a season needs a break in which to claim what is left");
  for (const AchievementDefinition& other : earlier | std::views::filter(IsPassTrack)) {
    // Used as the projection for both lists, so only the targets are compared; a different number
    // of stages also counts as a difference.
    const auto target = &StageDefinition::MaxCount;
    RequireValid(other.Schedule == event.Schedule &&
                     std::ranges::equal(other.Stages, event.Stages, {}, target, target),
                 fmt::format("its times and targets differ from those of \"{}\"", other.Id));
  }
}
}  // namespace

void CheckUnlock(const IdMap<std::string>& properties) {
  RequireNumber(properties, "min_level", 0);
  const std::string active = ToLower(properties.ValueOr("is_event_active"));
  RequireValid(active == "true" || active == "false", "\"is_event_active\" must be \"true\" or \"false\"");
}

void CheckEventType(const AchievementDefinition& event, const std::vector<AchievementDefinition>& earlier,
                    const Catalogue& catalogue) {
  const std::string* type = event.AdditionalProperties.Find("event_type");
  // An achievement without a type is an ordinary one, and none of these rules apply to it.
  if (!type) return;
  CheckUnlock(event.AdditionalProperties);
  // Fails in both directions: a pass that is not claimed on request, and another type that is.
  RequireValid(event.ClaimOnRequest == IsPassTrack(event),
               "the pass, and only the pass, is claimed on request");
  if (*type == "BCE") return CheckCollection(event);
  if (*type == "CCE") return CheckPiggyBank(event, catalogue);
  if (*type == "LPE") return CheckQuest(event);
  RequireValid(IsPassTrack(event), fmt::format("the \"event_type\" \"{}\" is unknown", *type));
  CheckPassTrack(event, earlier);
}

}  // namespace Ostrel
