/*
 * Remembers which stage is on show and at what count, so that an update goes on from there instead
 * of from empty.
 */
#include "events/ui/bars/StageFillBar.h"

namespace Tamsel {

void StageFillBar::ShowAt(const SubAchievementRecord& stage, int64_t count) {
  _shownStageId = stage.Id;
  _shownExpireTimeSec = stage.ExpireTimeSec;
  _currentProgress = count;
  // Skipping the division at zero keeps a MaxCount of 0 from giving NaN.
  _fill->SetFill(count > 0 ? static_cast<float>(count) / static_cast<float>(stage.MaxCount) : 0);
  ShowStage(stage, count);
}

int64_t StageFillBar::StartOfFill(const SubAchievementRecord& stage) const {
  // What the bar shows says nothing about another stage, nor about this one in another cycle.
  const bool isOnShow = stage.Id == _shownStageId && stage.ExpireTimeSec == _shownExpireTimeSec;
  return isOnShow ? _currentProgress : 0;
}

Task<> StageFillBar::UpdateProgressBar(std::vector<SubAchievementRecord> stages,
                                       StageCallback onStageUpdated) {
  for (const SubAchievementRecord& stage : stages) {
    const int64_t from = StartOfFill(stage);
    ShowAt(stage, from);
    // A stage with nothing to add ends the whole update, without its callback.
    if (stage.Count <= from) co_return;

    // Set before the wait, so an update that comes during the animation starts from the new count.
    _currentProgress = stage.Count;
    co_await PlayFill(stage, from, onStageUpdated != nullptr);
    if (onStageUpdated) co_await onStageUpdated(stage);
  }
}

}  // namespace Tamsel
