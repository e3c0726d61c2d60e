/*
 * Counts the caller's progress towards each stage of one achievement, cycle by cycle, and grants a
 * stage's reward when it is claimed. The constructor fixes the current cycle from the call's clock
 * and loads the stored cycles; an edit then changes them in memory and writes the whole list back
 * once at its end. Claims from a chain that fills, from a request and from past cycles all pass
 * through ClaimIfDue, which pays a stage once per cycle entry.
 */
#include "platform/backend/server/events/AchievementProgress.h"

#include "platform/backend/records/RecordJson.h"
#include "platform/backend/server/Holdings.h"

namespace Ostrel {

OSTREL_DEFINE_JSON(StageProgress, Count, ClaimTimeSec, Reward);
OSTREL_DEFINE_JSON(CycleProgress, Cycle, Stages);

namespace {
constexpr size_t kCyclesKept = 3;

std::string KeyOf(const AchievementDefinition& definition) { return "achievements/" + definition.Id; }
}  // namespace

AchievementProgress::AchievementProgress(Call& call, const AchievementDefinition& definition)
    : _call(call),
      _definition(definition),
      _cycle(definition.Schedule.CycleAt(call.NowSec())),
      _played(call.Load(KeyOf(definition)).value("Cycles", std::vector<CycleProgress>())) {}

AchievementRecord AchievementProgress::Record() const {
  AchievementRecord record{
      .Id = _definition.Id,
      .Name = _definition.Name,
      .Category = _definition.Category,
      .CurrentTimeSec = _call.NowSec(),
      .ExpireTimeSec = _definition.Schedule.ExpiryOf(_cycle),
      .ResetTimeSec = _definition.Schedule.ResetOf(_cycle),
      .AdditionalProperties = PublishedProperties(_call, _definition.AdditionalProperties)};
  std::vector<std::string> preconditions;
  for (const StageDefinition& stage : _definition.Stages) {
    const StageProgress progress = Current(stage);
    record.SubAchievements.push_back({.Id = stage.Id,
                                      .Description = _definition.StageDescription,
                                      .Count = std::min(progress.Count, stage.MaxCount),
                                      .MaxCount = stage.MaxCount,
                                      .ClaimTimeSec = progress.ClaimTimeSec,
                                      .ExpireTimeSec = record.ExpireTimeSec,
                                      .PreconditionIds = preconditions,
                                      .AvailableRewards = stage.Reward,
                                      .Reward = progress.Reward,
                                      .AdditionalProperties = stage.AdditionalProperties});
    // In a chain each stage names only the one before it: stages a, b and c get none, a and b.
    // Stages that are claimed on request name none.
    if (!_definition.ClaimOnRequest) preconditions = {stage.Id};
  }
  return record;
}

void AchievementProgress::Add(const IdMap<int64_t>& amounts) {
  if (_call.NowSec() >= _definition.Schedule.ExpiryOf(_cycle)) return;
  const bool isChain = !_definition.ClaimOnRequest;
  bool changed = false;
  for (const StageDefinition& stage : _definition.Stages) {
    if (const int64_t* amount = amounts.Find(stage.Id)) {
      CycleProgress& cycle = EditCurrentCycle();
      int64_t& count = cycle.Stages[stage.Id].Count;
      // Tops up to MaxCount and drops the rest: with 8 of 10 counted, an amount of 5 adds 2.
      count += std::min(*amount, stage.MaxCount - count);
      if (isChain) ClaimIfDue(stage, cycle);
      changed = true;
    }
    // A chain stops at its first unclaimed stage, so an amount for a later stage is dropped while
    // an earlier one is open. A stage that was claimed just above lets the loop go on to the next.
    if (isChain && Current(stage).ClaimTimeSec == 0) break;
  }
  if (changed) Save();
}

void AchievementProgress::Claim(const std::vector<std::string>& stageIds) {
  bool changed = false;
  for (const StageDefinition& stage : _definition.Stages) {
    // The |= does not short-circuit, so the stages after a successful claim are still tried.
    if (std::ranges::count(stageIds, stage.Id) > 0) changed |= ClaimIfDue(stage, EditCurrentCycle());
  }
  if (changed) Save();
}

void AchievementProgress::ClearStages() {
  // A chain claims its last stage last, so that one claim time stands for them all.
  if (Current(_definition.Stages.back()).ClaimTimeSec != 0) return;
  EditCurrentCycle().Stages = {};
  Save();
}

std::vector<GrantedReward> AchievementProgress::ClaimPastCycles() {
  std::vector<GrantedReward> granted;
  for (CycleProgress& cycle : _played) {
    // Besides the current cycle this passes over later ones, which are stored when the clock was
    // set back.
    if (cycle.Cycle >= _cycle) continue;
    for (const StageDefinition& stage : _definition.Stages) {
      if (stage.Reward && ClaimIfDue(stage, cycle)) granted.push_back(*cycle.Stages.At(stage.Id).Reward);
    }
  }
  if (!granted.empty()) Save();
  return granted;
}

StageProgress AchievementProgress::Current(const StageDefinition& stage) const {
  const auto cycle = std::ranges::find(_played, _cycle, &CycleProgress::Cycle);
  return cycle == _played.end() ? StageProgress() : cycle->Stages.ValueOr(stage.Id);
}

CycleProgress& AchievementProgress::EditCurrentCycle() {
  const auto cycle = std::ranges::find(_played, _cycle, &CycleProgress::Cycle);
  if (cycle != _played.end()) return *cycle;
  // Drops the entry that was added first. This invalidates references into the list, so hold none
  // across a call of this method.
  if (_played.size() >= kCyclesKept) _played.erase(_played.begin());
  return _played.emplace_back(CycleProgress{.Cycle = _cycle});
}

bool AchievementProgress::ClaimIfDue(const StageDefinition& stage, CycleProgress& cycle) {
  const StageProgress* known = cycle.Stages.Find(stage.Id);
  // Find adds nothing, so a stage without progress gets no entry. A claim time other than 0 is the
  // mark of a paid stage and keeps it from being paid again.
  if (!known || known->Count < stage.MaxCount || known->ClaimTimeSec != 0) return false;
  StageProgress& progress = cycle.Stages[stage.Id];
  progress.ClaimTimeSec = _call.NowSec();
  if (stage.Reward) progress.Reward = GrantReward(_call, *stage.Reward);
  return true;
}

void AchievementProgress::Save() const { _call.Save(KeyOf(_definition), {{"Cycles", _played}}); }

}  // namespace Ostrel
